/*
 * The per-card getters go through `GetElement`, a linear scan of `_elements`, so a card the
 * catalogue lacks raises from each of them. The two name checks both read the rows through
 * `NameOf`.
 */
#include "data/settings/CardsSettings.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

namespace {

// The view points into the row's own string, so it must not outlive the row or a change of its
// name.
std::string_view NameOf(const CardTypeEditorElement& element) {
    return element.cardName;
}

}  // namespace

CardRareType CardsSettings::GetCardRareType(CardType card) const {
    return GetElement(card).rareType;
}

CardUsageType CardsSettings::GetCardUsageType(CardType card) const {
    return GetElement(card).usageType;
}

CardPlaceType CardsSettings::GetCardPlaceType(CardType card) const {
    return GetElement(card).placeType;
}

int CardsSettings::GetOpenAtLevelValue(CardType card) const {
    return GetElement(card).opensAtLevel + 1;
}

bool CardsSettings::ValidateAll() const {
    // `valueChanged` is tested first, so on an unedited asset neither name check runs.
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

bool CardsSettings::ValidateStrings() const {
    return ValidateStringsBase(_elements, NameOf);
}

bool CardsSettings::ValidateDuplicate() const {
    return ValidateDuplicateBase(_elements, NameOf);
}

const CardTypeEditorElement& CardsSettings::GetElement(CardType card) const {
    for (const CardTypeEditorElement& element : _elements) {
        if (element.cardType == card) return element;
    }
    throw Engine::InvalidOperationError(
        fmt::format("CardsSettings: the catalogue has no card {}", Brennic::DescribeMember(card)));
}

}  // namespace Gameplay
