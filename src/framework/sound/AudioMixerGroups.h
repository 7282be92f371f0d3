#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

// The game's mixer, written in the scene: the groups that its audio sources name as their output, each under a
// parent group with a starting volume in decibels, and the name by which a group's volume is exposed to code
// ("VolumeFX", "VolumeMusic"). When it is created it adds to the application's mixer what is not there yet; the
// mixer lives as long as the application, so a scene that is loaded again finds its groups in place and leaves
// their volumes as the player set them. A group whose parent is not (yet) known is an `InvalidOperationError`.
//     {"type": "AudioMixerGroups", "groups": [{"name": "Effects", "exposedParameter": "VolumeFX"},
//                                             {"name": "Music", "exposedParameter": "VolumeMusic"}]}
namespace Brennic {

struct AudioMixerGroup {
    std::string name;
    std::string parent = "Master";
    float volume = 0;  // dB
    std::string exposedParameter;

    static void DescribeFields(Engine::Fields<AudioMixerGroup>& fields) {
        fields.Add("name", &AudioMixerGroup::name);
        fields.Add("parent", &AudioMixerGroup::parent);
        fields.Add("volume", &AudioMixerGroup::volume);
        fields.Add("exposedParameter", &AudioMixerGroup::exposedParameter);
    }
};

class AudioMixerGroups final : public Engine::Component {
public:
    // Before the sources that play through these groups, and before the sound system sets their volumes.
    static constexpr int ExecutionOrder = -200000;

    static void DescribeFields(Engine::Fields<AudioMixerGroups>& fields) {
        fields.Add("groups", &AudioMixerGroups::_groups);
    }

    [[nodiscard]] const std::vector<AudioMixerGroup>& GetGroups() const { return _groups; }
    void SetGroups(std::vector<AudioMixerGroup> groups) { _groups = std::move(groups); }

    // Adds the missing groups and exposed names to the application's mixer; `OnCreated` does this.
    void Apply() const;

protected:
    void OnCreated() override { Apply(); }

private:
    std::vector<AudioMixerGroup> _groups;
};

}  // namespace Brennic
