/*
 * Turns decibel levels on a tree of groups into one ready multiplier per group. Names are looked
 * up when groups and parameters are added or used, while the links between groups are stored as
 * indices. SetFloat recomputes the stored chain gains before it raises OnGainsChanged, so a
 * listener that calls GetGroupGain reads the new values.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated comparison also catches NaN, which becomes a gain of 0.
    if (!(decibels > SilenceDecibels)) return 0;
    // Twenty decibels make a factor of ten: -20 dB gives 0.1, and anything above 20 dB is held at
    // a gain of 10.
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (!(gain > 0)) return SilenceDecibels;
    return std::clamp(20.0f * std::log10(gain), SilenceDecibels, MaxDecibels);
}

AudioMixer::AudioMixer() {
    // Master must be the first entry, because MasterGroup is index 0 and every other group needs a
    // parent that already exists.
    _groups.push_back({"Master", -1, 0, 1});
}

int AudioMixer::AddGroup(std::string_view name, std::string_view parent, float decibels) {
    if (FindGroup(name) >= 0) throw InvalidOperationError(fmt::format("The mixer already has a group \"{}\"", name));
    int parentIndex = FindGroup(parent);
    if (parentIndex < 0)
        throw InvalidOperationError(fmt::format("The mixer has no group \"{}\" to put \"{}\" under", parent, name));
    _groups.push_back({std::string(name), parentIndex, std::clamp(decibels, SilenceDecibels, MaxDecibels), 1});
    // The new group is last and nobody's child yet, so the other groups keep their gains and no
    // event is raised.
    UpdateChainGains();
    return static_cast<int>(_groups.size()) - 1;
}

bool AudioMixer::TryFindGroup(std::string_view name, int& out) const {
    int index = FindGroup(name);
    if (index < 0) return false;
    out = index;
    return true;
}

const std::string& AudioMixer::GetGroupName(int group) const {
    if (group < 0 || group >= GetGroupCount())
        throw ArgumentOutOfRangeError(fmt::format("The mixer has no group {}", group));
    return _groups[static_cast<size_t>(group)].name;
}

float AudioMixer::GetGroupGain(int group) const {
    if (group < 0 || group >= GetGroupCount())
        throw ArgumentOutOfRangeError(fmt::format("The mixer has no group {}", group));
    return _groups[static_cast<size_t>(group)].chainGain;
}

void AudioMixer::ExposeParameter(std::string_view parameter, std::string_view group) {
    if (FindParameter(parameter))
        throw InvalidOperationError(fmt::format("The mixer already exposes \"{}\"", parameter));
    int index = FindGroup(group);
    if (index < 0) throw InvalidOperationError(fmt::format("The mixer has no group \"{}\" to expose", group));
    _parameters.push_back({std::string(parameter), index});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* found = FindParameter(parameter);
    if (!found) return false;
    // NaN would poison every chain below; it is read as silence.
    float clamped = std::isnan(decibels) ? SilenceDecibels : std::clamp(decibels, SilenceDecibels, MaxDecibels);
    Group& group = _groups[static_cast<size_t>(found->group)];
    // Compares the clamped value: setting 30 dB after 20 dB changes nothing and raises no event.
    if (group.decibels == clamped) return true;
    group.decibels = clamped;
    UpdateChainGains();
    OnGainsChanged.Invoke();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
    const Parameter* found = FindParameter(parameter);
    if (!found) return false;
    out = _groups[static_cast<size_t>(found->group)].decibels;
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

// Reads each parent's chainGain after it was refreshed in the same pass. With Master at 0 dB, a
// child at -20 dB gets 0.1, and its own child at -20 dB gets 0.1 * 0.1 = 0.01.
void AudioMixer::UpdateChainGains() {
    for (Group& group : _groups) {
        float own = DecibelsToGain(group.decibels);
        group.chainGain = group.parent < 0 ? own : own * _groups[static_cast<size_t>(group.parent)].chainGain;
    }
}

}  // namespace Engine
