#pragma once

#include <string>
#include <vector>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/Fields.h"
#include "framework/settings/BrennicSystemSettings.h"

// The card catalogue (Settings/CardsSettings), which is also the list that names the members of `CardType`.
//   - The lookups take the first row of the card and raise `InvalidOperationError` when the card has none.
//   - `OpensAtLevel` is a 0-based level index; `GetOpenAtLevelValue` answers the 1-based level number.
//   - Editing side: `ValidateAll` is true only once `ValueChanged()` was called, every `CardName` is a member name
//     (an ASCII letter, then ASCII letters and digits) and no two rows share a name. `Save` adds nothing.
namespace Gameplay {

struct CardTypeEditorElement {
    std::string cardName;
    CardType cardType{};
    CardUsageType usageType = CardUsageType::Income;
    CardPlaceType placeType = CardPlaceType::Shelter;
    CardRareType rareType = CardRareType::Common;
    int opensAtLevel = 0;

    static void DescribeFields(Engine::Fields<CardTypeEditorElement>& fields) {
        fields.Add("CardName", &CardTypeEditorElement::cardName);
        fields.Add("CardType", &CardTypeEditorElement::cardType);
        fields.Add("UsageType", &CardTypeEditorElement::usageType);
        fields.Add("PlaceType", &CardTypeEditorElement::placeType);
        fields.Add("RareType", &CardTypeEditorElement::rareType);
        fields.Add("OpensAtLevel", &CardTypeEditorElement::opensAtLevel);
    }
};

class CardsSettings final : public Brennic::BrennicSystemSettings<CardsSettings> {
public:
    [[nodiscard]] CardRareType GetCardRareType(CardType card) const;
    [[nodiscard]] CardUsageType GetCardUsageType(CardType card) const;
    [[nodiscard]] CardPlaceType GetCardPlaceType(CardType card) const;
    // The 1-based number of the level from which the card can be found.
    [[nodiscard]] int GetOpenAtLevelValue(CardType card) const;
    [[nodiscard]] const std::vector<CardTypeEditorElement>& GetAllElements() const { return _elements; }
    // The list for an editor to change; asking for it marks the asset as edited.
    [[nodiscard]] std::vector<CardTypeEditorElement>& EditElements() {
        ValueChanged();
        return _elements;
    }

    [[nodiscard]] bool ValidateAll() const override;
    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    static void DescribeFields(Engine::Fields<CardsSettings>& fields) {
        fields.Add("_elements", &CardsSettings::_elements);
        fields.Add("_valueChanged", &CardsSettings::valueChanged);
    }

private:
    [[nodiscard]] const CardTypeEditorElement& GetElement(CardType card) const;

    std::vector<CardTypeEditorElement> _elements;
};

}  // namespace Gameplay
