#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Plays an animator controller on its object: the game sets bool and trigger parameters, the controller's
// transitions move between states, and the current state's clip poses the transforms below the object and calls the
// operations its events name on the object's components (see Operations.h). In content:
//     {"type": "Animator", "controller": "animations/brawler"}
//
// The animator advances in the animation phase of every frame while it is active and enabled, by game time: it
// stands still while the time scale is 0. Each frame it advances the current state, calls the events that playback
// passed (each once per pass, once per loop however long the step), takes at most one transition, and writes the
// pose; a pose that holds still (every curve of the state constant, or a state that does not loop past its last key)
// is written once rather than every frame. A crossfade blends from the pose the transforms had when the transition
// fired into the new state's pose. A transform that a controller animates and the current state does not returns to
// where it stood when the controller was set. The transforms are found by path when the controller is set; one that is
// missing is a warning once, and one destroyed later is left alone.
//
// An event that no component offers is a warning once per operation name; an exception from an operation is logged
// as an error and the animation goes on. A parameter the controller does not declare, or of the other kind, is a
// warning once and changes nothing.
namespace Engine {

template <class T>
class Fields;
class AnimationClip;
struct AnimationEvent;
class Animators;
class SceneObject;
class Transform;

class Animator final : public Component {
public:
    static void DescribeFields(Fields<Animator>& fields);

    Animator() = default;
    ~Animator() override;

    // The controller
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }
    // Starts the controller's default state, with every parameter at its default. Null stops the animation and
    // leaves the transforms where they are.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters
    void SetBool(std::string_view name, bool value);
    // For a trigger: whether it is set.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    // Stays set until a transition that waits for it fires, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // States
    // Starts the state from its beginning, without a crossfade; the pose follows in this frame's animation phase.
    // Throws `ArgumentOutOfRangeError` for a state the controller does not have, and `InvalidOperationError`
    // without a controller.
    void Play(std::string_view stateName);
    // Empty without a controller.
    [[nodiscard]] std::string_view GetCurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view stateName) const;
    // How far the current state has played, in lengths of its clip: 0.5 is halfway through, 2.5 halfway through the
    // third loop. A state that does not loop goes on counting past 1 while it holds its last pose.
    [[nodiscard]] float GetNormalizedTime() const;
    [[nodiscard]] bool IsInTransition() const { return _fading; }

protected:
    // Loads the controller that content named.
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Animators;

    // A property of a transform that some state of the controller animates.
    struct PoseValue {
        glm::vec3 vector{0};             // a position or a scale
        glm::quat rotation{1, 0, 0, 0};  // a rotation
    };
    struct Channel {
        std::string_view path;  // into the controller's clips, which it keeps
        CurveProperty property = CurveProperty::LocalPosition;
        Ref<SceneObject> target;  // empty when the path led nowhere
        PoseValue rest;           // where it stood when the controller was set
        PoseValue from;           // where it stood when the crossfade began
    };
    struct CurveBinding {
        const AnimationCurve* curve;
        size_t channel;
    };
    // A transform that the controller animates, with its channels, so that it is looked up once per pose.
    struct Bone {
        static constexpr size_t MaxChannels = 3;  // a position, a rotation and a scale

        Ref<SceneObject> target;
        std::array<size_t, MaxChannels> channels{};
        size_t channelCount = 0;
    };

    void Advance(float step);
    void Bind();
    [[nodiscard]] size_t BindChannel(const AnimationCurve& curve);
    void BindBones();
    // Clip time from which the state's pose no longer changes; infinite for one that keeps moving.
    [[nodiscard]] static double GetStillFrom(const AnimatorController::State& state);
    [[nodiscard]] bool IsPoseInPlace() const;
    void EnterState(int state, float crossfade);
    // Takes the first transition whose conditions hold and whose exit time playback reached, from `from` to `to`
    // seconds into the state; at most one.
    void TakeTransition(const AnimatorController::State& state, double from, double to);
    [[nodiscard]] bool CanTake(const AnimatorController::Transition& transition, bool loop, double fromFraction,
                               double toFraction) const;
    void Take(const AnimatorController::Transition& transition);
    // Calls the events of the clip that playback passed from `from` to `to` seconds, until one of them changes the
    // state.
    void CallEvents(const AnimationClip& clip, bool loop, double from, double to);
    void CallEvent(const AnimationClip& clip, const AnimationEvent& event);
    void ApplyPose();
    [[nodiscard]] PoseValue ReadPose(const Channel& channel) const;
    static void WritePose(Transform& transform, CurveProperty property, const PoseValue& value);
    // The parameter's index; -1 (after a warning, once) when the controller has no such parameter of that type.
    [[nodiscard]] int FindParameter(std::string_view name, AnimatorParameterType type) const;
    [[nodiscard]] const AnimatorController::State& GetState() const;
    [[nodiscard]] std::string GetObjectName() const;
    [[nodiscard]] static bool IsFirstWarning(std::initializer_list<std::string_view> key);

    AssetRef<AnimatorController> _controllerAsset;
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<char> _values;  // by parameter: a bool's value, whether a trigger is set
    std::vector<Channel> _channels;
    std::vector<std::vector<CurveBinding>> _bindings;    // by state
    std::vector<Bone> _bones;                            // the channels' transforms, each once
    std::vector<double> _stillFrom;                      // by state
    std::vector<PoseValue> _pose;                        // by channel; reused every frame
    std::vector<std::shared_ptr<Component>> _receivers;  // the components an event is offered to; reused
    int _state = -1;
    double _stateTime = 0;   // seconds of clip time since the state began, with its speed
    uint64_t _playback = 0;  // grows with every change of state, so that events can tell their state ended
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    bool _fading = false;
    bool _poseDirty = false;       // the state changed since the pose was last written
    bool _poseStill = false;       // the pose last written is the state's still pose, without a crossfade
    Animators* _runner = nullptr;  // the phase that advances this animator, while it does
};

}  // namespace Engine
