/*
 * Plays a controller's states on the transforms below an object. Setting a controller flattens the
 * curves of its states into shared channels, groups those by transform and records the rest pose;
 * each Advance then moves the clock, calls the events it passed, takes at most one transition and
 * writes the pose. Events run game code that may change the state or the controller in the middle
 * of a step, so _playback is compared before and after them to notice it. _poseDirty and
 * _poseStill decide whether a frame has to write at all.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Operations.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::string_view GetTypeWord(AnimatorParameterType type) {
    return type == AnimatorParameterType::Trigger ? "trigger" : "bool";
}

}  // namespace

void Animator::DescribeFields(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controllerAsset);
}

// _runner is set only between OnActivated and OnDeactivated, so this unregisters an animator that
// is destroyed while still registered.
Animator::~Animator() {
    if (_runner) _runner->Remove(*this);
}

// --- The controller --------------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Whatever was playing has ended, also for an event that sets the controller while its clip plays.
    ++_playback;
    _controller = std::move(controller);
    // The channels' paths are views into the old controller's clips and the bindings point at its
    // curves, so neither may outlive the change of controller.
    _channels.clear();
    _bindings.clear();
    _bones.clear();
    _stillFrom.clear();
    _pose.clear();
    _values.clear();
    _fading = false;
    _state = -1;
    if (!_controller) return;
    for (const AnimatorController::Parameter& parameter : _controller->GetParameters())
        _values.push_back(parameter.defaultValue ? 1 : 0);
    // Binding comes first: it reads the rest pose from the transforms as they stand now. A
    // controller that replaces another therefore takes the pose the old one left as its rest pose.
    Bind();
    EnterState(_controller->GetDefaultState(), 0);
}

// Builds the tables that are indexed by state, in the order of GetStates(), and the channel list
// they share. Channels are added only here, so _pose is sized and the bones are grouped after the
// loop, once the channel indices are final.
void Animator::Bind() {
    auto states = _controller->GetStates();
    _bindings.resize(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        for (const AnimationCurve& curve : states[i].clip->GetCurves())
            _bindings[i].push_back({&curve, BindChannel(curve)});
        _stillFrom.push_back(GetStillFrom(states[i]));
    }
    _pose.resize(_channels.size());
    BindBones();
}

// Groups channels by target, so that ApplyPose resolves each reference once for up to three
// properties. A channel without a target gets no bone: its curves are still sampled, but nothing
// is written for it.
void Animator::BindBones() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        SceneObject* target = _channels[i].target.TryGet();
        if (!target) continue;
        auto bone = std::find_if(_bones.begin(), _bones.end(), [&](const Bone& b) {
            return b.target == target && b.channelCount < Bone::MaxChannels;
        });
        if (bone == _bones.end()) {
            bone = _bones.emplace(_bones.end());
            bone->target = _channels[i].target;
        }
        // Two paths to one object (rare) make two entries rather than overflow one.
        bone->channels[bone->channelCount++] = i;
    }
}

// Constant curves are left out, since their keys do not change the pose. With moving curves that
// end at 0.3 and 0.5 in a clip of 0.6 seconds the result is 0.5; a last key at 0.9 would be cut to
// 0.6, because ApplyPose never samples a state that does not loop beyond the clip's length.
double Animator::GetStillFrom(const AnimatorController::State& state) {
    float lastChange = 0;
    bool moves = false;
    for (const AnimationCurve& curve : state.clip->GetCurves()) {
        if (curve.IsConstant()) continue;
        moves = true;
        lastChange = std::max(lastChange, curve.GetEndTime());
    }
    // Below any state time, so the pose counts as still from its first full write.
    if (!moves) return -std::numeric_limits<double>::infinity();
    // A loop starts over; a state that does not loop holds its pose from the last key or the clip's end.
    if (state.loop) return std::numeric_limits<double>::infinity();
    return std::min(lastChange, state.clip->GetLength());
}

// States that move the same property at the same path share one channel, so a crossfade between
// them blends a single value. The channel is added even when the path leads nowhere, which keeps
// the returned index valid and lets later curves for that path find it without another lookup.
size_t Animator::BindChannel(const AnimationCurve& curve) {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].path == curve.GetPath() && _channels[i].property == curve.GetProperty()) return i;
    }
    Channel channel;
    channel.path = curve.GetPath();
    channel.property = curve.GetProperty();
    if (SceneObject* target = GetObject().FindChild(curve.GetPath())) {
        // The target has to be set before ReadPose, which reads through it.
        channel.target = Ref<SceneObject>(target);
        channel.rest = ReadPose(channel);
    } else {
        if (IsFirstWarning({"path", _controller->GetPath(), curve.GetPath()}))
            Log::Warning("The animator controller \"{}\" moves \"{}\", which is not below \"{}\"",
                         _controller->GetPath(), curve.GetPath(), GetObjectName());
    }
    _channels.push_back(std::move(channel));
    return _channels.size() - 1;
}

void Animator::OnCreated() {
    // A controller that was already set wins over the one named in content.
    if (!_controller && !_controllerAsset.IsEmpty()) SetController(_controllerAsset.LoadNow());
}

void Animator::OnActivated() {
    // _runner doubles as the mark of being registered, so a repeated activation does not add the
    // animator twice.
    if (_runner) return;
    _runner = &Animators::Get();
    _runner->Add(*this);
}

void Animator::OnDeactivated() {
    if (!_runner) return;
    _runner->Remove(*this);
    _runner = nullptr;
}

// --- Parameters ------------------------------------------------------------------------------------------------

void Animator::SetBool(std::string_view name, bool value) {
    int parameter = FindParameter(name, AnimatorParameterType::Bool);
    if (parameter >= 0) _values[static_cast<size_t>(parameter)] = value ? 1 : 0;
}

// Looks the name up without regard to its type, so that it answers for triggers as well.
bool Animator::GetBool(std::string_view name) const {
    int parameter = _controller ? _controller->FindParameter(name) : -1;
    if (parameter < 0) {
        // Called only for its warning, since the lookup has already failed.
        static_cast<void>(FindParameter(name, AnimatorParameterType::Bool));
        return false;
    }
    return _values[static_cast<size_t>(parameter)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    int parameter = FindParameter(name, AnimatorParameterType::Trigger);
    if (parameter >= 0) _values[static_cast<size_t>(parameter)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    int parameter = FindParameter(name, AnimatorParameterType::Trigger);
    if (parameter >= 0) _values[static_cast<size_t>(parameter)] = 0;
}

// A name declared with the other type is treated like a missing one. The warning keys leave out
// the object, so animators that share a controller also share its warning.
int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    if (!_controller) {
        if (IsFirstWarning({"no controller", name}))
            Log::Warning("The animator on \"{}\" has no controller to take the {} \"{}\"", GetObjectName(),
                         GetTypeWord(type), name);
        return -1;
    }
    int parameter = _controller->FindParameter(name);
    if (parameter >= 0 && _controller->GetParameters()[static_cast<size_t>(parameter)].type == type) return parameter;
    if (IsFirstWarning({"parameter", _controller->GetPath(), name}))
        Log::Warning("The animator controller \"{}\" has no {} \"{}\" (asked on \"{}\")", _controller->GetPath(),
                     GetTypeWord(type), name, GetObjectName());
    return -1;
}

// --- States ----------------------------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName) {
    if (!_controller)
        throw InvalidOperationError(fmt::format("The animator on \"{}\" has no controller", GetObjectName()));
    int state = _controller->FindState(stateName);
    if (state < 0)
        throw ArgumentOutOfRangeError(
            fmt::format("The animator controller \"{}\" has no state \"{}\"", _controller->GetPath(), stateName));
    EnterState(state, 0);
}

std::string_view Animator::GetCurrentStateName() const {
    return _controller ? std::string_view(GetState().name) : std::string_view();
}

bool Animator::IsInState(std::string_view stateName) const {
    return _controller && GetState().name == stateName;
}

// The time is not wrapped at the end of a loop. The clip's constructor refuses a length that is
// not above 0, so the division has a usable divisor.
float Animator::GetNormalizedTime() const {
    return _controller ? static_cast<float>(_stateTime / GetState().clip->GetLength()) : 0.0f;
}

// Needs a controller: without one _state is -1 and there is nothing to index.
const AnimatorController::State& Animator::GetState() const {
    return _controller->GetStates()[static_cast<size_t>(_state)];
}

void Animator::EnterState(int state, float crossfade) {
    if (crossfade > 0) {
        // Reads the transforms rather than the old state's clip, so a crossfade that interrupts
        // another starts from the blend reached so far.
        for (Channel& channel : _channels) channel.from = ReadPose(channel);
        _fading = true;
        _fadeElapsed = 0;
        _fadeDuration = crossfade;
    } else {
        _fading = false;
    }
    _state = state;
    // Starts at 0 even when the step ran past the exit time; the excess is not carried over.
    _stateTime = 0;
    ++_playback;
    // Forces a write in the next ApplyPose check, even if the last pose was still or the step is
    // 0.
    _poseDirty = true;
}

// --- The frame -------------------------------------------------------------------------------------------------

void Animator::Advance(float step) {
    if (!_controller) return;
    // Held for the step: an event may set another controller while the old one's clip is being read.
    std::shared_ptr<const AnimatorController> controller = _controller;
    if (step > 0) {
        // The fade moves on before a transition can start a new one, so a new crossfade shows
        // weight 0 in its first frame. With a duration of 0.5 and steps of 0.125 the weights are
        // 0, 0.25, 0.5 and 0.75, and then the fade is over.
        if (_fading) {
            _fadeElapsed += step;
            if (_fadeElapsed >= _fadeDuration) _fading = false;
        }
        const AnimatorController::State& state = GetState();
        double from = _stateTime;
        double to = from + static_cast<double>(step) * state.speed;
        // Stored before the events run, because an operation may enter a state and set the time to
        // 0, which a later store would overwrite.
        _stateTime = to;
        uint64_t playback = _playback;
        // A speed of 0 gives an empty range, in which no event can lie.
        if (to > from) CallEvents(*state.clip, state.loop, from, to);
        // An event that changed the state has had its say for this frame.
        if (_playback == playback) TakeTransition(state, from, to);
    } else if (!_poseDirty) {
        return;
    }
    // Tests the controller again, since an event may have set it to null, which leaves _state at
    // -1.
    if (_controller && !IsPoseInPlace()) ApplyPose();
}

// The still pose, once written, stays while no transition or crossfade came since and the time is past the last
// change.
bool Animator::IsPoseInPlace() const {
    return _poseStill && !_poseDirty && !_fading && _stateTime >= _stillFrom[static_cast<size_t>(_state)];
}

// Exit times are counted in clip lengths, so the step's seconds are converted to that unit first.
// Transitions from any state come before the state's own, and within each list the first that can
// be taken wins.
void Animator::TakeTransition(const AnimatorController::State& state, double from, double to) {
    double length = state.clip->GetLength();
    double fromFraction = from / length;
    double toFraction = to / length;
    for (const AnimatorController::Transition& transition : _controller->GetAnyStateTransitions()) {
        // Without the test for the current state, a bool that stays true would restart its target
        // state every frame.
        if (transition.to == _state || !CanTake(transition, state.loop, fromFraction, toFraction)) continue;
        Take(transition);
        return;
    }
    for (const AnimatorController::Transition& transition : state.transitions) {
        if (!CanTake(transition, state.loop, fromFraction, toFraction)) continue;
        Take(transition);
        return;
    }
}

// All conditions must hold, and then the exit time must have been reached. A transition with
// neither conditions nor an exit time can be taken at once.
bool Animator::CanTake(const AnimatorController::Transition& transition, bool loop, double fromFraction,
                       double toFraction) const {
    auto parameters = _controller->GetParameters();
    for (const AnimatorController::Condition& condition : transition.conditions) {
        bool value = _values[static_cast<size_t>(condition.parameter)] != 0;
        if (parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger) {
            // A trigger only has to be set; the condition's value is not looked at.
            if (!value) return false;
        } else if (value != condition.value) {
            return false;
        }
    }
    if (!transition.HasExitTime()) return true;
    double exitTime = transition.exitTime;
    // Here the exit time is measured from the start of the state and stays reached once passed.
    // For a looping clip an exit time of 2.5 means halfway through the third loop.
    if (!loop || exitTime >= 1) return toFraction >= exitTime;
    // The exit point of the loop that is playing, or of the next one once this loop has passed it.
    double next = exitTime + std::max(0.0, std::ceil(fromFraction - exitTime));
    return next <= toFraction;
}

// Triggers are used up only here, by the transition that fires, so one that CanTake turned down
// leaves them set. Bools keep their value.
void Animator::Take(const AnimatorController::Transition& transition) {
    auto parameters = _controller->GetParameters();
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            _values[static_cast<size_t>(condition.parameter)] = 0;
    }
    EnterState(transition.to, transition.duration);
}

// --- Events ----------------------------------------------------------------------------------------------------

void Animator::CallEvents(const AnimationClip& clip, bool loop, double from, double to) {
    auto events = clip.GetEvents();
    if (events.empty()) return;
    uint64_t playback = _playback;
    if (!loop) {
        for (const AnimationEvent& event : events) {
            // State time goes on past the clip's length, so an event exactly at the end is called
            // by the step that passes it.
            if (event.time < from || event.time >= to) continue;
            CallEvent(clip, event);
            if (_playback != playback) return;
        }
        return;
    }
    // Every loop that the step touches, in order, so that a long step calls each event once a loop.
    double length = clip.GetLength();
    // Begins with the loop that contains the start of the step. For a clip of 1 second, a step
    // from 0.5 to 2.25 and an event at 0.25, the candidates are 0.25, 1.25 and 2.25; only 1.25 is
    // called, and 2.25 falls to the next step.
    for (double loopStart = std::floor(from / length) * length; loopStart < to; loopStart += length) {
        for (const AnimationEvent& event : events) {
            double time = loopStart + event.time;
            if (time < from || time >= to) continue;
            CallEvent(clip, event);
            // The state has ended, so its remaining events no longer apply.
            if (_playback != playback) return;
        }
    }
}

// Offers the event to each component of the object, and all that have the operation are called,
// not just the first.
void Animator::CallEvent(const AnimationClip& clip, const AnimationEvent& event) {
    // A copy: an operation may add or remove components.
    _receivers.clear();
    for (const std::shared_ptr<Component>& component : GetObject().GetAllComponents()) _receivers.push_back(component);
    bool offered = false;
    for (const std::shared_ptr<Component>& component : _receivers) {
        auto* target = dynamic_cast<OperationTarget*>(component.get());
        // An operation called earlier in this loop may have destroyed this component; the shared
        // pointer keeps it in memory, so it can still be asked.
        if (!target || component->IsDestroyed()) continue;
        const OperationList::Entry* operation = target->GetOperations().Find(event.operation);
        if (!operation) continue;
        // Set before the call, so that an operation that throws is not also reported as one that
        // nobody offers.
        offered = true;
        // Caught for each component, so that a failure does not keep the event from the others.
        try {
            operation->call(*target, event.argument);
        } catch (const std::exception& error) {
            Log::Error("The operation \"{}\" of {} on \"{}\", called by \"{}\", failed: {}", event.operation,
                       Detail::GetShortTypeName(component->GetTypeName()), GetObjectName(), clip.GetPath(),
                       error.what());
        }
    }
    // Lets go of the components, which the list would otherwise keep alive until the next event,
    // but keeps its capacity.
    _receivers.clear();
    if (!offered && IsFirstWarning({"operation", event.operation}))
        Log::Warning("No component on \"{}\" offers the operation \"{}\" that \"{}\" calls", GetObjectName(),
                     event.operation, clip.GetPath());
}

// --- The pose --------------------------------------------------------------------------------------------------

void Animator::ApplyPose() {
    for (size_t i = 0; i < _channels.size(); ++i) _pose[i] = _channels[i].rest;
    const AnimatorController::State& state = GetState();
    double length = state.clip->GetLength();
    // At 1.5 seconds into a clip of 0.6, a looping state samples at about 0.3 and one that does
    // not loop at 0.6.
    auto time = static_cast<float>(state.loop ? std::fmod(_stateTime, length) : std::min(_stateTime, length));
    for (const CurveBinding& binding : _bindings[static_cast<size_t>(_state)]) {
        PoseValue& value = _pose[binding.channel];
        if (binding.curve->GetProperty() == CurveProperty::LocalRotation) {
            value.rotation = binding.curve->SampleRotation(time);
        } else {
            value.vector = binding.curve->SampleVector(time);
        }
    }
    // EnterState turns fading on only for a duration above 0, so this never divides by 0.
    float weight = _fading ? _fadeElapsed / _fadeDuration : 1.0f;
    for (const Bone& bone : _bones) {
        SceneObject* target = bone.target.TryGet();
        if (!target) continue;
        Transform& transform = target->GetTransform();
        for (size_t i = 0; i < bone.channelCount; ++i) {
            const Channel& channel = _channels[bone.channels[i]];
            PoseValue value = _pose[bone.channels[i]];
            // Both halves are blended whatever the property is; WritePose uses only the one that
            // belongs to it.
            if (weight < 1) {
                value.vector = glm::mix(channel.from.vector, value.vector, weight);
                value.rotation = glm::slerp(channel.from.rotation, value.rotation, weight);
            }
            WritePose(transform, channel.property, value);
        }
    }
    _poseDirty = false;
    // False during a crossfade, so the first frame after it still writes once at full weight
    // before the pose can count as in place.
    _poseStill = !_fading && _stateTime >= _stillFrom[static_cast<size_t>(_state)];
}

// When the target is gone the rest value stands in, so that a crossfade has something to start
// from. The half of the result that does not belong to the property is a zero vector or the
// identity rotation.
Animator::PoseValue Animator::ReadPose(const Channel& channel) const {
    SceneObject* target = channel.target.TryGet();
    if (!target) return channel.rest;
    const Transform& transform = target->GetTransform();
    switch (channel.property) {
        case CurveProperty::LocalPosition: return {transform.GetLocalPosition(), {1, 0, 0, 0}};
        case CurveProperty::LocalRotation: return {glm::vec3(0), transform.GetLocalRotation()};
        case CurveProperty::LocalScale: return {transform.GetLocalScale(), {1, 0, 0, 0}};
    }
    return channel.rest;
}

void Animator::WritePose(Transform& transform, CurveProperty property, const PoseValue& value) {
    // Only a change is written, so that a still pose does not make the transform's followers look again.
    switch (property) {
        case CurveProperty::LocalPosition:
            if (transform.GetLocalPosition() != value.vector) transform.SetLocalPosition(value.vector);
            break;
        case CurveProperty::LocalRotation:
            if (transform.GetLocalRotation() != value.rotation) transform.SetLocalRotation(value.rotation);
            break;
        case CurveProperty::LocalScale:
            if (transform.GetLocalScale() != value.vector) transform.SetLocalScale(value.vector);
            break;
    }
}

// --- Messages --------------------------------------------------------------------------------------------------

std::string Animator::GetObjectName() const {
    try {
        return GetObject().GetName();
    } catch (const DeadReferenceError&) {
        return "a destroyed object";
    }
}

bool Animator::IsFirstWarning(std::initializer_list<std::string_view> key) {
    return Animators::Get().IsFirstWarning(key);
}

}  // namespace Engine
