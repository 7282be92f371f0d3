/*
 * Shows one card's details and lets the player raise its tier. A request runs as a coroutine: it
 * hides a popup already on screen, fills in the texts, loads the card's tile, places it and shows
 * the popup. `Fill` also leaves behind the figures that `Upgrade` later acts on, and a successful
 * upgrade goes back through the same request for the same card. `_lock` keeps requests from
 * overlapping and `Upgrade` from using figures that are being replaced.
 */
#include "ui/popups/CardPopup.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/EnumNames.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/popups/CardTierStep.h"
#include "ui/popups/EnoughColour.h"
#include "ui/popups/PopupLock.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

namespace {

// The values are indices into the popup's label list, so their order has to match the content. The
// same holds for the images and buttons below.
enum Label { Rarity = 0, Name, Story, Effect, EffectNow, EffectNext, MaximumMarker, CardsNeeded, PillsNeeded };
enum Image { StepCost = 0, FoundEffect, Preview };
enum Button { CloseButton = 0, UpgradeButton, NotFoundCloseButton };

}  // namespace

void CardPopup::Initialize() {
    BasePopup::Initialize();
    // The callbacks go by index and must follow the order of the `Button` enumeration: close,
    // upgrade, and the close button of a card not found yet.
    GetPopup().SetButtonCallbacks({[this] { Close(); }, [this] { Upgrade(); }, [this] { Close(); }});
    // `OnNeedShowCardInfo` holds a single function, so the one already there is taken out and
    // called first from the new one.
    std::function<void(CardType)> others = std::move(_cardsController->OnNeedShowCardInfo);
    _cardsController->OnNeedShowCardInfo = [this, others](CardType type) {
        if (others) others(type);
        (void)ShowPopup(type);
    };
}

Engine::Task<> CardPopup::ShowPopup(CardType type) {
    // A request that arrives while another is running is dropped, not queued.
    if (_lock) co_return;
    // Lives until the coroutine ends, so the lock spans both waits below.
    PopupLock lock(_lock);
    // Set after the lock check, so a dropped request cannot change the card that `Upgrade` works
    // on.
    _cardType = type;

    // A popup on screen hides first, so that a new tier or another card is seen to arrive.
    Engine::Ref<Engine::UiPopup> popup(&GetPopup());
    if (!popup->IsHidden()) {
        ClosePopup();
        // The wait also ends when the popup itself is gone; otherwise it would never finish. The
        // line after it tells the two cases apart.
        co_await Engine::WaitUntil([popup] { return !popup || popup->IsHidden(); });
        if (IsDestroyed() || !popup) co_return;
    }

    // Filled only now, when the popup is hidden, so the old card's texts do not change in view.
    Fill(type);
    CardRareType rarity = _cardsSettings->GetCardRareType(type);
    std::shared_ptr<const Engine::Template> tile =
        co_await _assetLoader->GetTemplate(_cardsVisualizationSettings->GetCardTemplate(rarity));
    // Loading the tile may take several frames, in which this component or its popup can be
    // destroyed.
    if (IsDestroyed() || !popup) co_return;
    PlaceCardPreview(*_cardFactory, std::move(tile), popup->GetImage(Preview), type);
    ShowOnce();
}

// Each kind of card has its own form: a value of 5 reads "x5" for income, "+5%" for speed, "-5m"
// for time and "+5" for the unit limit. A kind outside these four gives an empty text.
std::string CardPopup::GetMultiplier(CardType type, int tier) const {
    switch (_cardsSettings->GetCardUsageType(type)) {
        case CardUsageType::Income:
            return "x" + Utilities::BigIntegerExtensions::ToShortString(
                             Brennic::BigInteger(_cardsBalanceSettings->GetCardMultiplierValue(type, tier)));
        case CardUsageType::Speed: return fmt::format("+{}%", _cardsBalanceSettings->GetMiningSpeedMultiplier(tier));
        case CardUsageType::Time:
            return fmt::format("-{}m", _cardsBalanceSettings->GetReducingMinutesForSpawningUnits(tier));
        case CardUsageType::Limit: return fmt::format("+{}", _cardsBalanceSettings->GetAdditionalUnitLimit(tier));
    }
    return {};
}

void CardPopup::PlaceCardPreview(Engine::Factory<CardElement, CardParams>& factory,
                                 std::shared_ptr<const Engine::Template> tileTemplate, Engine::SceneObject& parent,
                                 CardType type) {
    // The tiles are gathered before any is destroyed, so the children are not changed while they
    // are being walked. This clears the tile of the previous showing, which would otherwise stay
    // beside the new one.
    std::vector<CardElement*> shown;
    parent.GetComponentsInChildren(shown, true);
    for (CardElement* tile : shown) tile->GetObject().Destroy();

    Engine::Ref<CardElement> tile = factory.Create(CardParams{std::move(tileTemplate), type, false});
    Engine::SceneObject& object = tile->GetObject();
    object.SetParent(&parent, false);
    // The tile joins its parent without keeping its world placement, and is then reset to the
    // parent's origin and scale.
    object.GetTransform().SetLocalPosition(glm::vec3(0));
    object.GetTransform().SetLocalScale(glm::vec3(1));
}

void CardPopup::Fill(CardType type) {
    Engine::UiPopup& popup = GetPopup();
    const CardsDataElement* card = _cardsController->GetCardData(type);
    // A card without data counts as tier 0 with no copies.
    int tier = card ? card->CurrentTier : 0;
    int copies = card ? card->CurrentNumber : 0;
    // One copy at tier 0 is enough to count as found, so the first step can already be offered.
    bool found = tier > 0 || copies > 0;
    bool atMaximum = _cardsController->CardHasMaximumTier(type, tier);

    popup.SetLabelText(Rarity, Engine::GetEnumName(_cardsSettings->GetCardRareType(type)));
    popup.SetLabelText(Name, _cardsVisualizationSettings->GetNameForView(type));
    popup.SetLabelText(Story, _cardsVisualizationSettings->GetLongDescription(type));

    // Cleared first, because a card not found or at its maximum skips the code that sets them;
    // without this, `Upgrade` could act on the previous card's figures.
    _cardsEnough = false;
    _upgradeCurrencyEnough = false;
    _needUpgradeCurrency = 0;
    if (found) {
        popup.SetLabelText(Effect, _cardsVisualizationSettings->GetEffectDescription(type));
        if (atMaximum) {
            // The single effect goes into the "next" label, since `EffectNow` is switched off
            // below when no step is left.
            popup.SetLabelText(EffectNext, GetMultiplier(type, tier));
        } else {
            popup.SetLabelText(EffectNow, GetMultiplier(type, tier));
            // Effects and costs are looked up by the tier being reached: at tier 2 the labels show
            // the effects of tiers 2 and 3, and the price is the one listed for 3.
            popup.SetLabelText(EffectNext, GetMultiplier(type, tier + 1));
            int cardsNeeded = _cardsBalanceSettings->GetCardNeededValue(type, tier + 1);
            _needUpgradeCurrency = _cardsBalanceSettings->GetCardUpgradeCurrencyNeededValue(type, tier + 1);
            popup.SetLabelText(CardsNeeded, std::to_string(cardsNeeded));
            popup.SetLabelText(PillsNeeded, std::to_string(_needUpgradeCurrency));
            // Exactly the needed number is enough: 5 copies cover a need of 5.
            _cardsEnough = copies >= cardsNeeded;
            _upgradeCurrencyEnough = _upgradeCurrencySystem->Enough(_needUpgradeCurrency);
            EnoughColour::Paint(popup.GetLabel(CardsNeeded), _cardsEnough, *_cardsVisualizationSettings);
            EnoughColour::Paint(popup.GetLabel(PillsNeeded), _upgradeCurrencyEnough, *_cardsVisualizationSettings);
        }
    }

    // Three cases follow: not found shows its own close button, found below the maximum shows the
    // cost and the upgrade button, and found at the maximum shows the marker instead.
    bool canStep = found && !atMaximum;
    popup.GetLabel(EffectNow).SetActive(canStep);
    popup.GetImage(StepCost).SetActive(canStep);
    popup.GetButton(UpgradeButton).SetActive(canStep);
    popup.GetLabel(MaximumMarker).SetActive(found && atMaximum);
    popup.GetImage(FoundEffect).SetActive(found);
    popup.GetButton(NotFoundCloseButton).SetActive(!found);
}

void CardPopup::ShowOnce() {
    // A second listing would outlive the one close that hides the popup.
    Engine::WindowState state = GetPopup().GetState();
    // A popup still hiding may be listed again; one showing or shown is left alone.
    if (state == Engine::WindowState::Hidden || state == Engine::WindowState::Hiding) ShowPopup();
}

void CardPopup::Close() {
    ClosePopup();
}

void CardPopup::Upgrade() {
    // The press counts for the tutorial whatever the step does next.
    InvokeTutorialElement(GetPopup().GetButton(UpgradeButton));
    // The figures behind the flags are being replaced.
    if (_lock) return;
    // The step works with the figures of the last `Fill`, the ones the player saw when pressing.
    CardTierStep step{_cardType, _cardsEnough, _upgradeCurrencyEnough, _needUpgradeCurrency};
    // After a step is taken, the same card is requested again, which hides the popup and refills
    // it for the new state. A step not taken closes the popup.
    if (step.Take(*_cardsController, *_upgradeCurrencySystem, GetGlobalEvents())) {
        (void)ShowPopup(_cardType);
        return;
    }
    Close();
}

}  // namespace Gameplay
