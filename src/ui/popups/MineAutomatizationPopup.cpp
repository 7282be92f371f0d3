/*
 * Turns a request for a factory into one of two popups, filled from the card's tier and copies,
 * and carries out the button presses. A show hides the popup on screen, waits for it to go, reads
 * the card anew, fills the popup that fits, loads the tile and opens it. The presses work from
 * what that show stored: the factory, the card, the price flags and the current popup. Because a
 * show waits twice, objects are held through references that can turn empty and are tested again
 * after each wait.
 */
#include "ui/popups/MineAutomatizationPopup.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/enums/GridKinds.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/field/MineAutomatizator.h"
#include "ui/popups/CardPopup.h"
#include "ui/popups/CardTierStep.h"
#include "ui/popups/EnoughColour.h"
#include "ui/popups/PopupLock.h"
#include "ui/windows/CurrentUiWindow.h"
#include "ui/windows/UiWindowRegister.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// The shelter works on no resource of its own; its popup names the shelter instead.
constexpr std::string_view ShelterName = "Shelter";

// The values of these three enums are the popups' own indexes, so their order has to match the
// content. Both popups share the numbering, which lets one piece of code fill either.
enum Label { Title = 0, TierNeeded, IncomeNow, IncomeNext, CardsNeeded, PillsNeeded };
enum Image { Preview = 0, Found, TierReached };
enum Button { CloseButton = 0, ActionButton, NotFoundCloseButton };

// Throws instead of returning null, so `Initialize` can bind the result without a check.
Engine::UiPopup& FindPopup(std::string_view name) {
    Engine::UiPopup* popup = Engine::ViewManager::Get().FindPopup(name);
    if (!popup) throw Engine::MissingKeyError(fmt::format("There is no popup named \"{}\"", name));
    return *popup;
}

std::string IncomeFactor(const CardsBalanceSettings& settings, CardType type, int tier) {
    return "x" + Utilities::BigIntegerExtensions::ToShortString(
                     Brennic::BigInteger(settings.GetCardMultiplierValue(type, tier)));
}

}  // namespace

void MineAutomatizationPopup::Initialize() {
    _uiPopupUpgrade = Engine::Ref<Engine::UiPopup>(&FindPopup(POPUP_NAME_UPGRADE));
    _uiPopupAutomate = Engine::Ref<Engine::UiPopup>(&FindPopup(POPUP_NAME_AUTOMATE));
    _uiPopupUpgrade->SetButtonCallbacks({[this] { Close(); }, [this] { Upgrade(); }});
    // Callbacks go by position, in the order of `Button`; the third belongs to the button shown
    // for a card not found, which this popup alone has.
    _uiPopupAutomate->SetButtonCallbacks({[this] { Close(); }, [this] { Automate(); }, [this] { Close(); }});
    MineAutomatizator::OnNeedPopup().Subscribe(this, &MineAutomatizationPopup::OnNeedPopup);
}

void MineAutomatizationPopup::OnNeedPopup(Mine& mine) {
    (void)ShowPopup(Engine::Ref<Mine>(&mine));
}

Engine::Task<> MineAutomatizationPopup::ShowPopup(Engine::Ref<Mine> mine) {
    // A request that comes during a fill is dropped, not queued.
    if (_lock || !mine) co_return;
    // Held across both waits below and released on each way out, the throw and the early returns
    // included.
    PopupLock lock(_lock);
    _mine = mine;

    // Emptying `_currentPopup` before the wait means that a close pressed meanwhile finds nothing,
    // so the listing is not removed twice. The id is copied first because the popup may be gone
    // once the wait is over.
    if (Engine::Ref<Engine::UiPopup> shown = std::exchange(_currentPopup, {})) {
        std::string id = GetWindowId(*shown);
        shown->Hide();
        // A popup that is destroyed never reports itself hidden, so an empty reference has to end
        // the wait too.
        co_await Engine::WaitUntil([shown] { return !shown || shown->IsHidden(); });
        if (IsDestroyed()) co_return;
        _currentUiWindow->RemovePopup(id);
    }
    // The factory or the popups may have gone during the wait, so the test made on entry no longer
    // holds.
    if (!_mine || !_uiPopupUpgrade || !_uiPopupAutomate) co_return;

    Engine::Ref<MineRequiredCard> required = _mineRequiredCardTable->Get(&_mine->GetObject());
    if (!required)
        throw Engine::InvalidOperationError(fmt::format(
            "The factory {} needs no card, so it has no automation to offer", _mine->GetObject().GetName()));
    _cardType = required->GetType();
    int neededTier = required->GetTier();
    const CardsDataElement* card = _cardsController->GetCardData(_cardType);
    // A card without data counts as tier 0 with no copies, which makes it not found.
    int tier = card ? card->CurrentTier : 0;
    int copies = card ? card->CurrentNumber : 0;
    bool found = tier > 0 || copies > 0;

    // With tier 3 needed, a found card at tier 1 gets the upgrade popup and one at tier 3 the
    // automate popup. A card not found, at tier 0 with 0 copies, also gets the automate popup,
    // where only closing is offered.
    Engine::UiPopup& popup = found && tier < neededTier ? *_uiPopupUpgrade : *_uiPopupAutomate;
    popup.SetLabelText(Title, fmt::format("Automate {}", GetTitle(*_mine)));
    popup.SetLabelText(TierNeeded, fmt::format("Level {}", neededTier));
    popup.GetImage(Found).SetActive(found);
    popup.GetImage(TierReached).SetActive(tier >= neededTier);
    // Cleared for both popups, so that figures from an earlier upgrade do not outlive a switch to
    // the automate popup; `FillUpgrade` sets them again.
    _cardsEnough = false;
    _upgradeCurrencyEnough = false;
    _needUpgradeCurrency = 0;
    if (&popup == _uiPopupUpgrade.TryGet()) {
        FillUpgrade(popup, _cardType, tier, copies);
    } else {
        // Exactly one of the two buttons is active, depending on whether the card was found.
        popup.GetButton(ActionButton).SetActive(found);
        popup.GetButton(NotFoundCloseButton).SetActive(!found);
    }

    // The plain reference `popup` must not be used after the load below; this one can be tested
    // for a popup that went meanwhile.
    Engine::Ref<Engine::UiPopup> chosen(&popup);
    std::shared_ptr<const Engine::Template> tile = co_await _assetLoader->GetTemplate(
        _cardsVisualizationSettings->GetCardTemplate(_cardsSettings->GetCardRareType(_cardType)));
    if (IsDestroyed() || !chosen) co_return;
    CardPopup::PlaceCardPreview(*_cardFactory, std::move(tile), chosen->GetImage(Preview), _cardType);
    Open(*chosen);
}

// The title is the enum value's own name; a factory with no resource component and one whose type
// is `None` are treated alike.
std::string MineAutomatizationPopup::GetTitle(const Mine& mine) {
    Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(&mine.GetObject());
    SpecialResourceType type = resource ? resource->GetType() : SpecialResourceType::None;
    if (type == SpecialResourceType::None) return std::string(ShelterName);
    return std::string(Engine::GetEnumName(type));
}

// Everything about the step is read at `tier + 1`: for a card at tier 2, the prices and the second
// income factor are those of tier 3, the first factor that of tier 2. The flags and the Pills
// price stored here are what `Upgrade` passes on at the press.
void MineAutomatizationPopup::FillUpgrade(Engine::UiPopup& popup, CardType type, int tier, int copies) {
    popup.SetLabelText(IncomeNow, IncomeFactor(*_cardsBalanceSettings, type, tier));
    popup.SetLabelText(IncomeNext, IncomeFactor(*_cardsBalanceSettings, type, tier + 1));
    int cardsNeeded = _cardsBalanceSettings->GetCardNeededValue(type, tier + 1);
    _needUpgradeCurrency = _cardsBalanceSettings->GetCardUpgradeCurrencyNeededValue(type, tier + 1);
    popup.SetLabelText(CardsNeeded, std::to_string(cardsNeeded));
    popup.SetLabelText(PillsNeeded, std::to_string(_needUpgradeCurrency));
    // An exact match is enough: 5 copies pay for a step that takes 5.
    _cardsEnough = copies >= cardsNeeded;
    _upgradeCurrencyEnough = _upgradeCurrencySystem->Enough(_needUpgradeCurrency);
    EnoughColour::Paint(popup.GetLabel(CardsNeeded), _cardsEnough, *_cardsVisualizationSettings);
    EnoughColour::Paint(popup.GetLabel(PillsNeeded), _upgradeCurrencyEnough, *_cardsVisualizationSettings);
}

void MineAutomatizationPopup::Open(Engine::UiPopup& popup) {
    // Read before anything changes, so a popup without a register throws while `_currentPopup` and
    // the listing are still untouched.
    const std::string& id = GetWindowId(popup);
    _currentPopup = Engine::Ref<Engine::UiPopup>(&popup);
    // A popup already on screen keeps its one listing, which its one close takes away.
    if (popup.IsHidden() || popup.GetState() == Engine::WindowState::Hiding) {
        popup.Show();
        _currentUiWindow->AddPopup(id);
    }
}

// Taking the popup out of `_currentPopup` first makes a second press during the hide do nothing,
// so one close removes one listing.
void MineAutomatizationPopup::Close() {
    Engine::Ref<Engine::UiPopup> shown = std::exchange(_currentPopup, {});
    if (!shown) return;
    std::string id = GetWindowId(*shown);
    shown->Hide();
    (void)RemoveWhenHidden(shown, std::move(id));
}

// Returns a reference, so callers that wait before using the id keep a copy of their own.
const std::string& MineAutomatizationPopup::GetWindowId(const Engine::UiPopup& popup) const {
    const auto* windowRegister = popup.GetObject().GetComponent<UiWindowRegister>();
    if (!windowRegister)
        throw Engine::InvalidOperationError(
            fmt::format("The popup \"{}\" has no UiWindowRegister to name it", popup.GetName()));
    return windowRegister->GetId();
}

// Both parameters are taken by value because the task outlives the call in `Close`, whose locals
// are gone before the hide ends.
Engine::Task<> MineAutomatizationPopup::RemoveWhenHidden(Engine::Ref<Engine::UiPopup> popup, std::string id) {
    co_await Engine::WaitUntil([popup] { return !popup || popup->IsHidden(); });
    if (IsDestroyed()) co_return;
    _currentUiWindow->RemovePopup(id);
}

void MineAutomatizationPopup::Upgrade() {
    // During a fill the stored card and flags may already belong to the next show, so a press is
    // ignored.
    if (_lock) return;
    // A factory that went with its level has nothing left to buy; the popup still goes.
    if (!_mine) return Close();
    // Has to come before `Close`, which empties the `_currentPopup` that the notice reads its
    // button from.
    NotifyTutorial();
    CardTierStep step{_cardType, _cardsEnough, _upgradeCurrencyEnough, _needUpgradeCurrency};
    // Showing again reads the raised tier, so the other popup may come up: with tier 3 needed, a
    // step from 2 to 3 leads to the automate popup.
    if (step.Take(*_cardsController, *_upgradeCurrencySystem, *_globalEvents)) {
        (void)ShowPopup(_mine);
        return;
    }
    Close();
}

void MineAutomatizationPopup::Automate() {
    if (_lock) return;
    if (!_mine) return Close();
    NotifyTutorial();
    // A factory without a state is not automated, yet the popup still closes.
    if (MineState* state = _mine->GetState()) state->SetAutomated(true);
    Close();
}

void MineAutomatizationPopup::NotifyTutorial() const {
    if (Engine::UiPopup* popup = _currentPopup.TryGet())
        Tutorial::InteractiveTutorialElement::NotifyClick(popup->GetButton(ActionButton), *_globalEvents);
}

}  // namespace Gameplay
