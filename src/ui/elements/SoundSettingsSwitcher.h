#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// A switch of the settings sheet: the `Toggle` on its object, bound to the sound effects or to the music. When its
// object is created the toggle starts as the player left it (the switches are kept in the preferences) and every
// flip from then on switches the sound service. The service is reached through the framework's scene holder, so
// the switch may sit on any object. An object without a `Toggle` is an `InvalidOperationError` naming it.
namespace Engine {
class Toggle;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

enum class SwitcherType : int32_t { Sound = 0, Music = 1 };

class SoundSettingsSwitcher final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<SoundSettingsSwitcher>& fields);

    [[nodiscard]] SwitcherType GetType() const { return _type; }

    void SwitchSound(bool on);
    void SwitchMusic(bool on);

protected:
    void OnCreated() override;

private:
    SwitcherType _type = SwitcherType::Sound;
    Engine::Ref<Engine::Toggle> _thisToggle;
};

}  // namespace Gameplay

template <>
struct Engine::EnumNames<Gameplay::SwitcherType> {
    using E = Gameplay::SwitcherType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Sound, "Sound"}, {E::Music, "Music"}};
};
