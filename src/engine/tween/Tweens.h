#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

// Moves, scales, fades and value tweens, stepped once a frame after OnFrame: `Tweens::Move(object, to, 0.3f)`.
// The application owns the one `Tweens` and steps it; the shortcuts add to the newest `Tweens` still alive.
//
// A tween holds its target (the scene object, or the `owner` of a value tween) by reference, not by ownership:
// once the target is destroyed the tween stops at its next step without calling its setter or its completion.
// A tween begins at the next step: one made in OnFrame advances in this frame's step, one made during a step (in a
// callback) in the next frame's. Stepping a steady set of tweens allocates nothing: tweens made meanwhile wait in a
// list that is merged at the start of the next step, and ended ones let go of their setters and callbacks. An
// exception from a setter or a callback stops that tween alone and is logged as an error.
namespace Engine {

class Object;
class SceneObject;
class Time;

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The newest living `Tweens`; throws `InvalidOperationError` when there is none.
    [[nodiscard]] static Tweens& GetCurrent();

    // The frame's step: each tween advances by its kind of time.
    void Run(const Time& time);
    // Kills every tween without completing it.
    void Clear();
    // Tweens that play on their own (a sequence counts once), those made since the last step included.
    [[nodiscard]] size_t GetPlayingCount() const;

    // Scene objects, from where they stand when the tween begins. Move and Rotate work in the world, the Local ones
    // and Scale relative to the parent. Rotations take the shorter way.
    static TweenHandle Move(SceneObject& object, glm::vec3 to, float duration);
    static TweenHandle MoveLocal(SceneObject& object, glm::vec3 to, float duration);
    static TweenHandle Scale(SceneObject& object, glm::vec3 to, float duration);
    static TweenHandle Rotate(SceneObject& object, glm::quat to, float duration);
    static TweenHandle RotateLocal(SceneObject& object, glm::quat to, float duration);

    // Values, handed to `setter` each step; the tween stops once `owner`, when given, is destroyed.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                             Object* owner = nullptr);
    static TweenHandle Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter,
                             Object* owner = nullptr);
    static TweenHandle Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter,
                             Object* owner = nullptr);
    // Colours, among others.
    static TweenHandle Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter,
                             Object* owner = nullptr);
    // An alpha (or any value) from what `getter` reads when the tween begins.
    static TweenHandle Fade(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                            float duration);

    static Sequence CreateSequence(Object* owner = nullptr);

    // Stops, without completing them, the tweens of `owner` (the object a move or scale tweens, the owner given to a
    // value tween or sequence) that have not ended, those waiting to begin included: what was moving stays where it
    // is. The way to take over an object that may still be gliding somewhere.
    static void Kill(const Object& owner);

private:
    template <class T, class From>
    static TweenHandle Start(From from, T to, float duration, std::function<void(T)> setter, Object* owner);
    void Add(std::shared_ptr<Detail::Tween> tween);
    void TakePending();
    static void Release(std::vector<std::shared_ptr<Detail::Tween>>& tweens);

    std::vector<std::shared_ptr<Detail::Tween>> _running;
    std::vector<std::shared_ptr<Detail::Tween>> _pending;
    std::vector<std::shared_ptr<Detail::Tween>> _taking;  // the pending ones, while they are merged
    Tweens* _previous;                                    // the current one before this was made
    double _lastRealtime = 0;
    bool _stepping = false;
};

}  // namespace Engine
