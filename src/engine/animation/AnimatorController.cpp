/*
 * Turns a controller's JSON into a state machine whose links are indices instead of names. Loading
 * fills plain record structs from the file; a reader then walks them, resolves each name by a
 * linear search over those same records, loads the clips and hands the finished lists to the
 * constructor. Problems found on the way go through one shared field context, which follows the
 * place being read. The constructor checks the indices again, because it is public and can be
 * called without the reader.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/ContentFile.h"
#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

// The record structs mirror the JSON: links are still names, and the initial values stand for keys
// the file leaves out.
struct ParameterRecord {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;

    static void DescribeFields(Fields<ParameterRecord>& fields) {
        fields.Add("name", &ParameterRecord::name);
        fields.Add("type", &ParameterRecord::type);
        fields.Add("default", &ParameterRecord::defaultValue);
    }
};

struct ConditionRecord {
    std::string parameter;
    bool value = true;

    static void DescribeFields(Fields<ConditionRecord>& fields) {
        fields.Add("parameter", &ConditionRecord::parameter);
        fields.Add("value", &ConditionRecord::value);
    }
};

struct TransitionRecord {
    std::string to;
    std::vector<ConditionRecord> conditions;
    // JSON has no NaN, so NaN means the file gave no exit time.
    float exitTime = AnimatorController::Transition::NoExitTime;
    float duration = 0;

    static void DescribeFields(Fields<TransitionRecord>& fields) {
        fields.Add("to", &TransitionRecord::to);
        fields.Add("conditions", &TransitionRecord::conditions);
        fields.Add("exitTime", &TransitionRecord::exitTime);
        fields.Add("duration", &TransitionRecord::duration);
    }
};

struct StateRecord {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1;
    // False can mean an absent key or a written false, so ReadStates looks at the JSON itself to
    // tell them apart.
    bool loop = false;
    std::vector<TransitionRecord> transitions;

    static void DescribeFields(Fields<StateRecord>& fields) {
        fields.Add("name", &StateRecord::name);
        fields.Add("clip", &StateRecord::clip);
        fields.Add("speed", &StateRecord::speed);
        fields.Add("loop", &StateRecord::loop);
        fields.Add("transitions", &StateRecord::transitions);
    }
};

struct ControllerRecord {
    std::vector<ParameterRecord> parameters;
    std::string defaultState;
    std::vector<StateRecord> states;
    std::vector<TransitionRecord> anyStateTransitions;

    static void DescribeFields(Fields<ControllerRecord>& fields) {
        fields.Add("parameters", &ControllerRecord::parameters);
        fields.Add("defaultState", &ControllerRecord::defaultState);
        fields.Add("states", &ControllerRecord::states);
        fields.Add("anyStateTransitions", &ControllerRecord::anyStateTransitions);
    }
};

// Turns the names of a file into the indices of a controller, reporting what does not fit where it was written.
class ControllerReader {
public:
    // Keeps references only, so the record and the context must outlive the reader.
    ControllerReader(const ControllerRecord& record, FieldContext& context) : _record(record), _context(context) {}

    // Keeps the file's order, so a parameter's index in the result equals its index in the record,
    // which is what FindParameter returns and conditions store.
    std::vector<AnimatorController::Parameter> ReadParameters() {
        std::vector<AnimatorController::Parameter> parameters;
        for (size_t i = 0; i < _record.parameters.size(); ++i) {
            const ParameterRecord& parameter = _record.parameters[i];
            FieldContext::Scope member(_context, "parameters");
            FieldContext::Scope element(_context, i);
            if (parameter.name.empty()) _context.Fail("a parameter needs a name");
            // The search returns the first match, so a repeated name finds an earlier index than
            // its own: with "Run", "Hit", "Run", element 2 finds 0 and is reported, while elements
            // 0 and 1 find themselves.
            if (FindParameter(parameter.name) != static_cast<int>(i))
                _context.Fail(fmt::format("the parameter \"{}\" is declared twice", parameter.name));
            if (parameter.type == AnimatorParameterType::Trigger && parameter.defaultValue)
                _context.Fail("a trigger starts unset");
            parameters.push_back({parameter.name, parameter.type, parameter.defaultValue});
        }
        return parameters;
    }

    // `json` must be the document the record was read from, because element i of its "states" is
    // taken to be record i.
    std::vector<AnimatorController::State> ReadStates(const nlohmann::json& json) {
        if (_record.states.empty()) _context.Fail("a controller needs at least one state");
        std::vector<AnimatorController::State> states;
        for (size_t i = 0; i < _record.states.size(); ++i) {
            const StateRecord& record = _record.states[i];
            FieldContext::Scope member(_context, "states");
            FieldContext::Scope element(_context, i);
            if (record.name.empty()) _context.Fail("a state needs a name");
            if (FindState(record.name) != static_cast<int>(i))
                _context.Fail(fmt::format("the state \"{}\" is declared twice", record.name));
            // Written as a negation so that NaN is refused too, since NaN >= 0 is false; a speed
            // of 0 is accepted.
            if (!(record.speed >= 0)) _context.Fail("a state's speed cannot be below 0");
            AnimatorController::State state{record.name, LoadClip(record.clip), record.speed, record.loop, {}};
            // When the key is absent the clip decides, so the clip has to be loaded first; a
            // written false still overrides a looping clip.
            if (!json.at("states").at(i).contains("loop")) state.loop = state.clip->IsLooping();
            // Runs inside this state's scopes, so a bad transition is reported beneath the state
            // that holds it. Targets are looked up in the record, so state 0 can lead to state 2
            // before that one is built.
            state.transitions = ReadTransitions(record.transitions);
            states.push_back(std::move(state));
        }
        return states;
    }

    std::vector<AnimatorController::Transition> ReadTransitions(const std::vector<TransitionRecord>& records) {
        FieldContext::Scope member(_context, "transitions");
        std::vector<AnimatorController::Transition> transitions;
        for (size_t i = 0; i < records.size(); ++i) {
            FieldContext::Scope element(_context, i);
            transitions.push_back(ReadTransition(records[i]));
        }
        return transitions;
    }

    std::vector<AnimatorController::Transition> ReadAnyStateTransitions() {
        FieldContext::Scope member(_context, "anyStateTransitions");
        std::vector<AnimatorController::Transition> transitions;
        for (size_t i = 0; i < _record.anyStateTransitions.size(); ++i) {
            FieldContext::Scope element(_context, i);
            transitions.push_back(ReadTransition(_record.anyStateTransitions[i]));
        }
        return transitions;
    }

    // Without a name it returns 0 and looks nothing up, so it counts on the state list not being
    // empty.
    int ReadDefaultState() {
        if (_record.defaultState.empty()) return 0;
        FieldContext::Scope member(_context, "defaultState");
        int state = FindState(_record.defaultState);
        if (state < 0) _context.Fail(fmt::format("there is no state \"{}\"", _record.defaultState));
        return state;
    }

private:
    AnimatorController::Transition ReadTransition(const TransitionRecord& record) {
        AnimatorController::Transition transition;
        {
            // The block ends this scope before the conditions are read, so their failures are not
            // reported under "to".
            FieldContext::Scope member(_context, "to");
            transition.to = FindState(record.to);
            if (transition.to < 0) _context.Fail(fmt::format("there is no state \"{}\"", record.to));
        }
        for (size_t i = 0; i < record.conditions.size(); ++i) {
            FieldContext::Scope member(_context, "conditions");
            FieldContext::Scope element(_context, i);
            const ConditionRecord& condition = record.conditions[i];
            int parameter = FindParameter(condition.parameter);
            // Fail must not return here: -1 cast to size_t would index far outside the parameters
            // on the next line.
            if (parameter < 0) _context.Fail(fmt::format("there is no parameter \"{}\"", condition.parameter));
            if (_record.parameters[static_cast<size_t>(parameter)].type == AnimatorParameterType::Trigger &&
                !condition.value)
                _context.Fail(fmt::format("the trigger \"{}\" can only be waited for", condition.parameter));
            transition.conditions.push_back({parameter, condition.value});
        }
        // With neither, nothing would hold the transition back. A NaN exit time counts as absent
        // here and passes the next check, since NaN < 0 is false, so it reaches the result as
        // NoExitTime.
        if (record.conditions.empty() && std::isnan(record.exitTime))
            _context.Fail("a transition needs a condition or an exit time");
        if (record.exitTime < 0) _context.Fail("the exit time cannot be below 0");
        // A duration has no marker for "absent", so unlike the exit time it is tested by a
        // negation that refuses NaN; 0, the default, is allowed.
        if (!(record.duration >= 0)) _context.Fail("the duration cannot be below 0");
        transition.exitTime = record.exitTime;
        transition.duration = record.duration;
        return transition;
    }

    // Loads right away, so a state never holds an unresolved reference. A ContentError from the
    // clip is reported again as a failure of this state's "clip" field, which places it in the
    // controller's file; other exceptions pass through. Nothing is returned after the catch, which
    // also relies on Fail not returning.
    std::shared_ptr<const AnimationClip> LoadClip(const AssetRef<AnimationClip>& clip) {
        FieldContext::Scope member(_context, "clip");
        if (clip.IsEmpty()) _context.Fail("a state needs a clip");
        try {
            return clip.LoadNow();
        } catch (const ContentError& error) {
            _context.Fail(error.what());
        }
    }

    // Searches the record, not the lists being built, so it works at any point of the reading. The
    // first match wins, which the duplicate checks depend on.
    [[nodiscard]] int FindParameter(std::string_view name) const {
        for (size_t i = 0; i < _record.parameters.size(); ++i) {
            if (_record.parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    [[nodiscard]] int FindState(std::string_view name) const {
        for (size_t i = 0; i < _record.states.size(); ++i) {
            if (_record.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    const ControllerRecord& _record;
    FieldContext& _context;
};

}  // namespace

// The checks read the members, since the arguments have been moved from by then, and they wait
// until all lists are in place because a transition may lead to any state. Duplicate names are not
// refused here; the Find methods then return the first.
AnimatorController::AnimatorController(std::string path, std::vector<Parameter> parameters, std::vector<State> states,
                                       int defaultState, std::vector<Transition> anyStateTransitions)
    : _path(std::move(path)),
      _parameters(std::move(parameters)),
      _states(std::move(states)),
      _defaultState(defaultState),
      _anyStateTransitions(std::move(anyStateTransitions)) {
    if (_states.empty()) throw ArgumentOutOfRangeError("a controller needs at least one state");
    // With 3 states, 0 to 2 pass, while -1 and 3 throw.
    if (_defaultState < 0 || _defaultState >= static_cast<int>(_states.size()))
        throw ArgumentOutOfRangeError(fmt::format("there is no state {} to start in", _defaultState));
    for (const State& state : _states) {
        if (!state.clip) throw ArgumentOutOfRangeError(fmt::format("the state \"{}\" has no clip", state.name));
        for (const Transition& transition : state.transitions) CheckTransition(transition);
    }
    for (const Transition& transition : _anyStateTransitions) CheckTransition(transition);
}

// Checks only the indices; the ranges of exit time and duration are tested by the reader alone.
void AnimatorController::CheckTransition(const Transition& transition) const {
    if (transition.to < 0 || transition.to >= static_cast<int>(_states.size()))
        throw ArgumentOutOfRangeError(fmt::format("a transition leads to state {}, which is not there", transition.to));
    for (const Condition& condition : transition.conditions) {
        if (condition.parameter < 0 || condition.parameter >= static_cast<int>(_parameters.size()))
            throw ArgumentOutOfRangeError(
                fmt::format("a condition tests parameter {}, which is not there", condition.parameter));
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AssetLoader<AnimatorController>::Load(std::string_view relativePath) {
    nlohmann::json json = ContentFile::ReadJson(relativePath);
    FieldContext context(ContentFile::GetDisplayName(relativePath), "", "AnimatorController");
    ControllerRecord record;
    ReadFields(json, record, context);
    ControllerReader reader(record, context);
    // Reading parameters first means a duplicate name is reported before any condition refers to
    // it. States must come before the default state, so that an empty list has been refused by the
    // time index 0 is picked.
    auto parameters = reader.ReadParameters();
    auto states = reader.ReadStates(json);
    int defaultState = reader.ReadDefaultState();
    auto anyStateTransitions = reader.ReadAnyStateTransitions();
    return std::make_shared<AnimatorController>(std::string(relativePath), std::move(parameters), std::move(states),
                                                defaultState, std::move(anyStateTransitions));
}

}  // namespace Engine
