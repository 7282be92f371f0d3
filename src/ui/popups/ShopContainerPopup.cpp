/*
 * Presents a chest's contents and price and reports the player's decision to the chest controller.
 * A request fills the popup from the chest's settings row and keeps the cost, which the buy button
 * later checks against the banknotes. Both buttons send their answer through `SetResult` and then
 * close the popup.
 */
#include "ui/popups/ShopContainerPopup.h"

#include <array>

#include <fmt/format.h>

#include "data/chests/ChestController.h"
#include "data/content/ContainerVisualizationSettings.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/settings/ChestsSettings.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

namespace {

// `FirstRarity` is the first of four labels in a row, one for each entry of `Rarities`, so the
// order of that array has to match the content: `Rare`, at index 2, goes to label 4.
enum Label { Description = 0, Pills, FirstRarity };
enum Image { Chest = 0, BiggestMark };
enum Button { DeclineButton = 0, BuyButton };

constexpr std::array<CardRareType, 4> Rarities = {CardRareType::Common, CardRareType::Uncommon, CardRareType::Rare,
                                                  CardRareType::Epic};

}  // namespace

void ShopContainerPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { Decline(); }, [this] { Buy(); }});
    _chestController->OnNeedPurchaseChest.Subscribe(this, &ShopContainerPopup::OnNeedPurchaseChest);
}

std::string ShopContainerPopup::GetRangeText(glm::ivec2 range) {
    if (range.x == range.y) return std::to_string(range.x);
    return fmt::format("{}-{}", range.x, range.y);
}

void ShopContainerPopup::ShowPopup(ChestType type, int cost) {
    _cost = cost;
    const ChestsSettingsElement* row = _chestsSettings->GetChestContentData(type);
    // Throws before any label is touched, so a chest without contents leaves the popup's earlier
    // text and visibility unchanged.
    if (!row)
        throw Engine::InvalidOperationError(
            fmt::format("The chest {} has no contents to offer", Engine::GetEnumName(type)));

    Engine::UiPopup& popup = GetPopup();
    popup.SetLabelText(Description, _containerVisualizationSettings->GetDescription(type));
    popup.SetLabelText(Pills, GetRangeText(row->upgradeCurrencyCount));
    for (size_t rarity = 0; rarity < Rarities.size(); ++rarity) {
        // Starts empty for each rarity, so a label the last chest filled is cleared when this one
        // has no such slot.
        std::string text;
        for (const ChestCardElement& slot : row->cards) {
            // Only the first slot of a rarity counts: with two Common slots of 2-3 and 5-5, the
            // label reads "2-3".
            if (slot.cardType != Rarities[rarity]) continue;
            text = GetRangeText(slot.count);
            break;
        }
        popup.SetLabelText(FirstRarity + static_cast<int>(rarity), text);
    }
    if (auto* image = popup.GetImage(Chest).GetComponent<Engine::Image>())
        image->SetSprite(_containerVisualizationSettings->GetSpriteForPopup(type));
    popup.GetImage(BiggestMark).SetActive(type == ChestType::Chest5);
    popup.SetButtonText(BuyButton, std::to_string(cost));
    // Shown once however often it is asked for, so that its one close clears it from the screen's record.
    if (!popup.IsShown() && popup.GetState() != Engine::WindowState::Showing) BasePopup::ShowPopup();
}

void ShopContainerPopup::Decline() {
    _chestController->SetResult(false);
    ClosePopup();
}

void ShopContainerPopup::Buy() {
    // The balance is checked at the press, not when the popup was filled, so banknotes gained or
    // spent in between count.
    if (!_hardCurrencySystem->Enough(_cost)) {
        GetGlobalEvents().Invoke(Brennic::GlobalEventType::NotEnoughCurrency);
        // The controller still needs an answer when the banknotes fall short, so this path
        // declines after raising the event.
        Decline();
        return;
    }
    _chestController->SetResult(true);
    ClosePopup();
}

}  // namespace Gameplay
