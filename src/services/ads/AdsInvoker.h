#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Listens to the settings button while active; the game shows no advertisement from it.
namespace Engine {
class Button;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class AdsInvoker final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<AdsInvoker>& fields);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnSettingsClick() {}

    Engine::Ref<Engine::Button> _settingsButton;
};

}  // namespace Gameplay
