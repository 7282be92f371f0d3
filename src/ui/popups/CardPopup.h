#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/CardType.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "ui/windows/BasePopup.h"

// The card popup: a card's name, rarity, story and effect, its tile, and the step to its next tier with what that
// step costs, or the maximum marker at the last tier. A card tile asks for it (`CardsController::OnNeedShowCardInfo`).
//   - Labels: 0 rarity, 1 name, 2 story, 3 effect, 4 effect now, 5 effect after the step (the effect now at the
//     maximum), 6 the maximum marker, 7 copies the step takes, 8 Pills it takes. Images: 0 the step's cost, 1 the
//     effect of a found card, 2 where the tile goes. Buttons: 0 closes, 1 takes the step, 2 closes a card not found.
//   - A show that comes while another is being filled is dropped; one for a popup on screen first hides it, so
//     that the player sees the card change.
//   - A press of button 1 tells the tutorial when the button carries a tag ("CardUpgradeButton" in the content).
//   - The step is taken only when the copies and the Pills are both there; short of Pills the player is offered
//     them (`UpgradeCurrencySystem::OnNeedUpgradeCurrency`), short of copies the shop opens. Either way the popup
//     closes and nothing is spent.
// Main thread only.
namespace Engine {
template <class TProduct, class TParams>
class Factory;
class SceneObject;
class Template;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class CardElement;
class CardsBalanceSettings;
class CardsController;
class CardsSettings;
class CardsVisualizationSettings;
class UpgradeCurrencySystem;
struct CardParams;

class CardPopup final : public BasePopup {
public:
    static constexpr std::string_view POPUP_NAME = "Card Popup";

    // Finds the popup, wires its buttons and takes the tiles' requests.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return POPUP_NAME; }

    using BasePopup::ShowPopup;
    // Fills the popup for the card and shows it.
    Engine::Task<> ShowPopup(CardType type);

    // The card's effect at `tier` as a short text ("x3", "+20%", "-5m", "+2"), by what the card does.
    [[nodiscard]] std::string GetMultiplier(CardType type, int tier) const;

    // The preview, shared with the factory popups: whatever tile stands under `parent` goes, and a tile of the card
    // made from `tileTemplate` (its rarity's), which cannot be pressed, takes its place.
    static void PlaceCardPreview(Engine::Factory<CardElement, CardParams>& factory,
                                 std::shared_ptr<const Engine::Template> tileTemplate, Engine::SceneObject& parent,
                                 CardType type);

private:
    void Fill(CardType type);
    // Shows the popup unless it is showing or shown already.
    void ShowOnce();
    void Close();
    void Upgrade();

    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;
    Engine::Inject<CardsVisualizationSettings> _cardsVisualizationSettings;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<Engine::Factory<CardElement, CardParams>> _cardFactory;

    CardType _cardType{};
    bool _lock = false;  // a show is being filled
    bool _cardsEnough = false;
    bool _upgradeCurrencyEnough = false;
    int _needUpgradeCurrency = 0;
};

}  // namespace Gameplay
