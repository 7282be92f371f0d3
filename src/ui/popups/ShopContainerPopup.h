#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "data/enums/EconomyKinds.h"
#include "engine/di/Inject.h"
#include "ui/windows/BasePopup.h"

// "Shop Container": the confirmation of a paid chest (`ChestController::OnNeedPurchaseChest`), which waits for the
// answer this popup gives (`ChestController::SetResult`). It shows what the chest may hold and its price.
//   - Labels: 0 the chest's description, 1 its Pills, 2 to 5 the copies of its first Common, Uncommon, Rare and Epic
//     slot (empty for a rarity it has no slot of), each as "least-most" or one number. Images: 0 the chest, 1 the
//     mark of the biggest chest (`Chest5` only). Button 1 carries the price.
//   - Buttons: 0 declines; 1 buys when the banknotes cover the price, and otherwise offers more banknotes (the
//     global event `NotEnoughCurrency`) and declines. The banknotes are taken by whoever asked for the chest.
//   Every close but a purchase answers "no", the back button's too, so the chest waits for nothing.
namespace Gameplay {

class ChestController;
class ChestsSettings;
class ContainerVisualizationSettings;
class HardCurrencySystem;

class ShopContainerPopup final : public BasePopup {
public:
    static constexpr std::string_view POPUP_NAME = "Shop Container";

    // Finds the popup, wires its buttons and takes the chests' requests.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return POPUP_NAME; }

    using BasePopup::ShowPopup;
    void ShowPopup(ChestType type, int cost);

    // "2-3", or "2" when both ends are equal.
    [[nodiscard]] static std::string GetRangeText(glm::ivec2 range);

private:
    void OnNeedPurchaseChest(ChestType type, int cost) { ShowPopup(type, cost); }
    void Decline();
    void Buy();

    Engine::Inject<ChestController> _chestController;
    Engine::Inject<ChestsSettings> _chestsSettings;
    Engine::Inject<ContainerVisualizationSettings> _containerVisualizationSettings;
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;

    int _cost = 0;
};

}  // namespace Gameplay
