#pragma once

#include <string>
#include <string_view>

#include "data/enums/CardType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// The pair of popups behind a factory's automation button (`MineAutomatizator::OnNeedPopup`). A factory runs by
// itself once the card it needs reaches the tier it asks for:
//   - "Upgrade" while the card is found but below that tier: the card's tile and its next step with what the step
//     costs. Labels: 0 "Automate <resource>" ("Automate Shelter" for the shelter, which yields no resource), 1 "Level
//     <tier needed>", 2 the card's income factor now, 3 after the step, 4 copies the step takes, 5 Pills it takes.
//     Buttons: 0 closes, 1 takes the step, after which the pair shows again for the factory.
//   - "Automate" otherwise: labels 0 and 1 as above; buttons 0 closes, 1 (a found card) automates the factory and
//     closes, 2 (a card not found yet) closes.
//   Both: image 0 holds the tile, image 1 shows for a found card, image 2 once the card has the tier needed.
// It drives the two popups itself and lists the one on screen in `CurrentUiWindow` under its register's id, from the
// start of its show until its hide has finished, as `BasePopup` does. One show is filled at a time; the buttons do
// nothing once the factory is gone. A press of button 1 tells the tutorial when that button carries a tag. Main
// thread only.
namespace Engine {
template <class TProduct, class TParams>
class Factory;
class UiPopup;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class CardElement;
class CardsBalanceSettings;
class CardsController;
class CardsSettings;
class CardsVisualizationSettings;
class CurrentUiWindow;
class Mine;
class MineRequiredCard;
class SpecialResource;
class UpgradeCurrencySystem;
struct CardParams;

class MineAutomatizationPopup final : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr std::string_view POPUP_NAME_UPGRADE = "Automining Popup - Upgrade";
    static constexpr std::string_view POPUP_NAME_AUTOMATE = "Automining Popup - Automate";

    // Finds both popups (a `MissingKeyError` for one the views do not know), wires their buttons and takes the
    // automation buttons' requests.
    void Initialize() override;

    // Fills the popup that fits the factory's card and shows it, after hiding the one on screen.
    Engine::Task<> ShowPopup(Engine::Ref<Mine> mine);

private:
    void OnNeedPopup(Mine& mine);
    // What label 0 says: the factory's resource, or the shelter.
    [[nodiscard]] std::string GetTitle(const Mine& mine);
    void FillUpgrade(Engine::UiPopup& popup, CardType type, int tier, int copies);
    void Open(Engine::UiPopup& popup);
    void Close();
    [[nodiscard]] const std::string& GetWindowId(const Engine::UiPopup& popup) const;
    Engine::Task<> RemoveWhenHidden(Engine::Ref<Engine::UiPopup> popup, std::string id);
    void Upgrade();
    void Automate();
    void NotifyTutorial() const;

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEvents;
    Engine::Inject<CurrentUiWindow> _currentUiWindow;
    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;
    Engine::Inject<CardsVisualizationSettings> _cardsVisualizationSettings;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<Engine::Factory<CardElement, CardParams>> _cardFactory;

    Engine::Ref<Mine> _mine;
    Engine::Ref<Engine::UiPopup> _uiPopupUpgrade;
    Engine::Ref<Engine::UiPopup> _uiPopupAutomate;
    Engine::Ref<Engine::UiPopup> _currentPopup;  // the one on screen, until it is closed
    CardType _cardType{};
    bool _lock = false;  // a show is being filled
    bool _cardsEnough = false;
    bool _upgradeCurrencyEnough = false;
    int _needUpgradeCurrency = 0;
};

}  // namespace Gameplay
