/*
 * Shows one card on a tile in one of three states: closed, not found or found. Init picks the
 * state from the cards controller, and ActivatingObjects checks the tile's references, switches
 * the matching parent on and fills what the states share. Init then adds what belongs to that
 * state alone, such as the zone or the progress towards the next tier. A press on the button
 * passes the stored card type to the controller's callback.
 */
#include "ui/cards/CardElement.h"

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/cards/CardsData.h"
#include "data/content/CardElementSettings.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "tutorial/elements/InteractiveTutorialButton.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "utilities/layout/ForceRebuildLayout.h"

namespace Gameplay {

namespace {
constexpr std::string_view ShelterCardButtonId = "ShelterCardButton";
}  // namespace

void CardElement::DescribeFields(Engine::Fields<CardElement>& fields) {
    fields.Add("openReviewButton", &CardElement::_openReviewButton);
    fields.Add("usageTypeText", &CardElement::_usageTypeText);
    fields.Add("managerImage", &CardElement::_managerImage);
    fields.Add("placeTypeIcon", &CardElement::_placeTypeIcon);
    fields.Add("foundParent", &CardElement::_foundParent);
    fields.Add("tierText", &CardElement::_tierText);
    fields.Add("cardsProgressor", &CardElement::_cardsProgressor);
    fields.Add("cardsCountText", &CardElement::_cardsCountText);
    fields.Add("stateIcon", &CardElement::_stateIcon);
    fields.Add("notFoundParent", &CardElement::_notFoundParent);
    fields.Add("closeParent", &CardElement::_closeParent);
    fields.Add("zoneIndex", &CardElement::_zoneIndex);
    fields.Add("closeParentForceRebuilder", &CardElement::_closeParentForceRebuilder);
    fields.Add("maxLevelLabelObject", &CardElement::_maxLevelLabelObject);
}

// May be called again on the same tile. The type and the interactive flag are stored first because
// ActivatingObjects, TagForTutorial and ShowCardInfo read them from the members.
void CardElement::Init(CardType type, bool interactived) {
    _type = type;
    _interactived = interactived;

    // The tests run from closed to found, and the first that applies decides: a card that is not
    // open shows as closed without its found status being asked.
    if (!_cardsController->CardIsOpened(type)) {
        ActivatingObjects(CardElementState::Closed);
        // A card that opens later cannot be reviewed yet, even in the collection.
        _openReviewButton->SetInteractable(false);
        // Written after ActivatingObjects, which has by then made sure that the label is set.
        _zoneIndex->SetText(fmt::format("Zone {0}", _cardsSettings->GetOpenAtLevelValue(type)));
        // The one registered field that ActivatingObjects does not require: a tile without it, or
        // whose object has no ForceRebuildLayout, skips the rebuild. It comes after the zone text
        // so that the layout is rebuilt with the new text.
        if (_closeParentForceRebuilder) {
            if (auto* rebuilder = _closeParentForceRebuilder->GetComponent<Utilities::ForceRebuildLayout>())
                rebuilder->ManualRebuild();
        }
        return;
    }

    if (!_cardsController->CardIsFounded(type)) {
        ActivatingObjects(CardElementState::NotFound);
        return;
    }

    ActivatingObjects(CardElementState::Found);
    // Dereferenced without a test, relying on the found check above: data must exist for a card
    // that is found.
    const CardsDataElement& data = *_cardsController->GetCardData(type);
    _tierText->SetText(fmt::format("Level {0}", data.CurrentTier));
    bool atMaximum = _cardsController->CardHasMaximumTier(type, data.CurrentTier);
    _maxLevelLabelObject->SetActive(atMaximum);
    // The label and the progress bar exclude each other. Both are set on each pass, so a tile
    // initialized again after a tier change does not keep the old one.
    _cardsProgressor->GetObject().SetActive(!atMaximum);
    // At the maximum there is no next tier to ask a price for, so the count, bar and icon are left
    // alone.
    if (atMaximum) return;

    int needed = _cardsBalanceSettings->GetCardNeededValue(type, data.CurrentTier + 1);
    int held = data.CurrentNumber;
    bool enough = held >= needed;
    // Holding 3 of 10 gives 0.3, and 12 of 10 gives 1 rather than 1.2. A needed value of zero or
    // less also gives 1, which keeps the division away from a zero divisor. The count text still
    // shows the real numbers, such as 12/10.
    float progress = enough || needed <= 0 ? 1.0f : static_cast<float>(held) / static_cast<float>(needed);
    _cardsProgressor->SetProgress(progress, true);
    _cardsCountText->SetText(fmt::format("{0}/{1}", held, needed));
    _stateIcon->SetSprite(enough ? _cardElementSettings->ThereAreCardsIcon : _cardElementSettings->NoCardsIcon);
}

void CardElement::ShowCardInfo() {
    // The callback may be unset, in which case a press does nothing.
    if (_cardsController->OnNeedShowCardInfo) _cardsController->OnNeedShowCardInfo(_type);
}

void CardElement::ActivatingObjects(CardElementState state) {
    // Finds the first unset reference in the order of this chain, so the error names one field
    // even if several are missing. It runs before any of them is used, which lets the code below
    // and the rest of Init use them without tests.
    const char* missing = !_openReviewButton      ? "openReviewButton"
                          : !_usageTypeText       ? "usageTypeText"
                          : !_managerImage        ? "managerImage"
                          : !_placeTypeIcon       ? "placeTypeIcon"
                          : !_foundParent         ? "foundParent"
                          : !_tierText            ? "tierText"
                          : !_cardsProgressor     ? "cardsProgressor"
                          : !_cardsCountText      ? "cardsCountText"
                          : !_stateIcon           ? "stateIcon"
                          : !_notFoundParent      ? "notFoundParent"
                          : !_closeParent         ? "closeParent"
                          : !_zoneIndex           ? "zoneIndex"
                          : !_maxLevelLabelObject ? "maxLevelLabelObject"
                                                  : nullptr;
    if (missing)
        throw Engine::InvalidOperationError(
            fmt::format("The card tile \"{}\" has no {} set", GetObject().GetName(), missing));

    _state = state;
    // The button asks for the card it shows, once a card is given; a second `Init` keeps one subscription.
    _openReviewButton->OnClick.Unsubscribe(this, &CardElement::ShowCardInfo);
    _openReviewButton->OnClick.Subscribe(this, &CardElement::ShowCardInfo);
    // Resets what an earlier closed state may have switched off. Init disables the button for a
    // closed card only after this call; the other way round, this line would enable it again.
    _openReviewButton->SetInteractable(_interactived);
    _foundParent->SetActive(state == CardElementState::Found);
    _notFoundParent->SetActive(state == CardElementState::NotFound);
    _closeParent->SetActive(state == CardElementState::Closed);
    _usageTypeText->SetText(Engine::GetEnumName(_cardsSettings->GetCardUsageType(_type)));
    _managerImage->SetSprite(_cardElementSettings->GetManagerIcon(_type));
    _placeTypeIcon->SetSprite(_cardElementSettings->GetPlaceIcon(_cardsSettings->GetCardPlaceType(_type)));
    // Last, because the tagging reads the state stored above.
    TagForTutorial();
}

void CardElement::TagForTutorial() {
    // Only a tile that can be pressed: the card lesson must not point at a preview in a popup or the chest view.
    if (_type != CardType::Shelter || !_interactived || _state == CardElementState::Closed) return;
    Engine::SceneObject& button = _openReviewButton->GetObject();
    // A second Init on the same tile stops here, so the two components are not added twice.
    if (Tutorial::InteractiveTutorialElement::IsTagged(button)) return;
    button.AddComponent<Tutorial::InteractiveTutorialElement>().SetId(ShelterCardButtonId);
    button.AddComponent<Tutorial::InteractiveTutorialButton>().SetTutorialButton(_openReviewButton.TryGet());
}

}  // namespace Gameplay
