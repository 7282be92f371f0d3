#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

// The mixer that every sound passes through: a tree of groups under "Master", each with a volume in decibels, and
// parameters exposed by name that set a group's volume ("VolumeMusic" -> the Music group). What a group plays is
// heard at the product of the gains along its chain up to Master; -80 dB and below is silence. The application's
// mixer belongs to its `AudioDevice`, which re-applies the gains of every playing sound as soon as one changes.
// Groups are added, never removed, so a group's index stays valid for the mixer's life.
namespace Engine {

class AudioMixer {
public:
    static constexpr float SilenceDecibels = -80;
    static constexpr float MaxDecibels = 20;
    static constexpr int MasterGroup = 0;

    // A level in decibels as a factor of amplitude: 0 dB is 1, -6 dB about 0.5, -80 dB and below 0.
    [[nodiscard]] static float DecibelsToGain(float decibels);
    // The reverse; a gain of 0 (or less) is -80 dB.
    [[nodiscard]] static float GainToDecibels(float gain);

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Groups. Adding a name twice, or under a parent that does not exist, is an `InvalidOperationError`.
    int AddGroup(std::string_view name, std::string_view parent = "Master", float decibels = 0);
    [[nodiscard]] bool TryFindGroup(std::string_view name, int& out) const;
    [[nodiscard]] int GetGroupCount() const { return static_cast<int>(_groups.size()); }
    [[nodiscard]] const std::string& GetGroupName(int group) const;
    // What the group's sounds are multiplied by: the product of the gains from the group up to Master.
    [[nodiscard]] float GetGroupGain(int group) const;

    // Exposed parameters. Exposing a name twice, or for a group that does not exist, is an `InvalidOperationError`.
    void ExposeParameter(std::string_view parameter, std::string_view group);
    // Sets the group's volume, clamped to -80..20 dB; false (and nothing changes) when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    // The group's volume in decibels; false when no parameter has that name.
    [[nodiscard]] bool GetFloat(std::string_view parameter, float& out) const;

    // Raised after a group's volume changed.
    Event<> OnGainsChanged;

private:
    struct Group {
        std::string name;
        int parent;  // -1 for Master
        float decibels;
        float chainGain;  // the product along the chain, kept up to date
    };
    struct Parameter {
        std::string name;
        int group;
    };

    [[nodiscard]] int FindGroup(std::string_view name) const;
    [[nodiscard]] const Parameter* FindParameter(std::string_view name) const;
    void UpdateChainGains();

    // Parents come before their children, so one pass in order computes every chain.
    std::vector<Group> _groups;
    std::vector<Parameter> _parameters;
};

}  // namespace Engine
