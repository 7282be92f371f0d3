#include "field/buildings/BasePreopenBuilding.h"

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

Engine::Task<> BasePreopenBuilding::OpenCardsAndGiveRewards() {
    ChestType chest = ChestType::None;
    if (Engine::Ref<RewardContent> reward = _rewardContentTable->Get(&GetObject()))
        chest = reward->GetRewardChestType();
    if (Engine::Ref<BuildingOpeningCard> cards = _buildingOpeningCardTable->Get(&GetObject())) cards->OpenCards();

    // The building may go meanwhile (a factory replaces itself, the exit goes with its level): from here on only
    // the services are used.
    CardsController* cardsController = _cardsController.Get();
    ChestController* chestController = _chestController.Get();
    co_await Engine::NextFrame();
    co_await Engine::WaitWhile([cardsController] { return cardsController->IsOpeningCardsInProcess(); });
    (void)chestController->GiveChest(chest, false, 0);
    co_await Engine::WaitWhile([chestController] { return chestController->IsGivingChestInProcess(); });
}

}  // namespace Gameplay
