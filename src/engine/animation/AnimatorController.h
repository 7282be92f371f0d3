#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

// The state machine that an animator runs: parameters that the game sets, states that each play a clip, and the
// transitions between them. An asset, one JSON file under content/animations/ (".json" when the reference has no
// ending), shared by every animator that names it:
//     {"parameters": [{"name": "Attack", "type": "Bool"}, {"name": "Idle", "type": "Trigger"}],
//      "defaultState": "Idle",
//      "states": [
//          {"name": "Idle", "clip": "animations/brawler/idle",
//           "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}], "duration": 0.1}]},
//          {"name": "Attack", "clip": "animations/brawler/attack", "speed": 1.5, "loop": true,
//           "transitions": [{"to": "Idle", "conditions": [{"parameter": "Attack", "value": false}],
//                            "exitTime": 1, "duration": 0.15}]}],
//      "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Idle"}]}]}
// A bool condition holds when the parameter has its "value" (true when not given); a trigger condition holds while
// the trigger is set, and the transition that fires consumes it. A transition fires when all its conditions hold and,
// with an "exitTime" (a fraction of the clip: 1 is its end, 2 the end of its second loop), once playback has reached
// it; in a looping state an exit time below 1 is that point of whichever loop comes next. "duration" is the
// crossfade in seconds. A transition needs a condition or an exit time. "defaultState" is the first state when not
// given; a state's "speed" is 1 and its "loop" its clip's when not given. Transitions from any state come first, in
// their order, then the current state's; one from any state never leads to the state that is playing.
// Loading checks every name and loads the clips; a loaded controller never changes.
namespace Engine {

class AnimationClip;

enum class AnimatorParameterType { Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, std::string_view> members[] = {
        {AnimatorParameterType::Bool, "Bool"}, {AnimatorParameterType::Trigger, "Trigger"}};
};

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool defaultValue = false;
    };
    struct Condition {
        int parameter = 0;  // an index into the parameters
        bool value = true;  // what a bool must be; a trigger must be set
    };
    struct Transition {
        static constexpr float NoExitTime = std::numeric_limits<float>::quiet_NaN();

        int to = 0;  // an index into the states
        std::vector<Condition> conditions;
        float exitTime = NoExitTime;
        float duration = 0;

        [[nodiscard]] bool HasExitTime() const { return !std::isnan(exitTime); }
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;
    };

    // Throws `ArgumentOutOfRangeError` when there are no states, the default state is out of range, or a transition
    // or condition refers to a state or parameter that is not there.
    AnimatorController(std::string path, std::vector<Parameter> parameters, std::vector<State> states, int defaultState,
                       std::vector<Transition> anyStateTransitions);

    // The file's path under content/, for messages.
    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] std::span<const Parameter> GetParameters() const { return _parameters; }
    [[nodiscard]] std::span<const State> GetStates() const { return _states; }
    [[nodiscard]] int GetDefaultState() const { return _defaultState; }
    [[nodiscard]] std::span<const Transition> GetAnyStateTransitions() const { return _anyStateTransitions; }

    // -1 when there is none by that name.
    [[nodiscard]] int FindParameter(std::string_view name) const;
    [[nodiscard]] int FindState(std::string_view name) const;

private:
    void CheckTransition(const Transition& transition) const;

    std::string _path;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    int _defaultState;
    std::vector<Transition> _anyStateTransitions;
};

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<AnimatorController> {
    static constexpr std::string_view Extension = ".json";
    // Loads the clips through `Assets` too. Throws `ContentError` naming the file and the field.
    static std::shared_ptr<const AnimatorController> Load(std::string_view relativePath);
};

}  // namespace Engine
