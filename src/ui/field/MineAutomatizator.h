#pragma once

#include <string>

#include "data/enums/CardType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// A factory's automation button. From the frame after it starts it follows the cards, the factory's automated flag
// and the Pills, and shows one of three icons: automated (the button can no longer be pressed), automation within
// reach of the cards and Pills held (then it announces `AutomatizationMineAvailable`), or out of reach. Out of
// reach or not, a factory that is not automated keeps the button pressable and its extra badge shown. It also
// announces `AutomatizationMineAvailable` when a level has loaded and automation is within reach. A press asks, for
// its factory, for the automation popup through `OnNeedPopup`; buying the automation is the popup's business.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Engine {
class Button;
class Image;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class CardsController;
class Mine;
class MineRequiredCard;
class MineState;
class UiLayerBridge;
class UpgradeCurrencySystem;

class MineAutomatizator final : public Engine::Component {
public:
    // In content: {"type": "MineAutomatizator", "_button": "Automate", "_icon": "Automate/Icon",
    //              "_automatedSprite": "sprites/...", "_automateAvailableSprite": "sprites/...",
    //              "_automateUnavailableSprite": "sprites/...", "_additionalSprite": "Automate/Badge"}
    static void DescribeFields(Engine::Fields<MineAutomatizator>& fields);

    // Raised with the factory whose automation button was pressed; shared by every automation button of the game.
    [[nodiscard]] static Engine::Event<Mine&>& OnNeedPopup();

    // The button's object, which the tutorial points at.
    [[nodiscard]] Engine::SceneObject& GetButtonObject() const;

    void ShowPopup();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Task<> StartTask();
    void UpdateView();
    void OnUpgradeCurrencyChanged(int pills);
    [[nodiscard]] bool IsAutomationAvailable();
    void SendEvent();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _icon;
    std::string _automatedSprite;
    std::string _automateAvailableSprite;
    std::string _automateUnavailableSprite;
    Engine::Ref<Engine::SceneObject> _additionalSprite;

    Engine::Ref<Mine> _mine;
    Engine::Ref<MineState> _mineState;
    CardType _cardType{};
    int _neededCardTier = 0;
    bool _subscribed = false;
    bool _lock = false;  // a view update under way, so that one it raises is dropped
};

}  // namespace Gameplay
