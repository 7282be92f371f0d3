/*
 * Swaps an opened factory for its working one across an asynchronous template load. `ActivateTask`
 * lets one request through and `CreateMineTask` does the work: it picks the template by side,
 * waits for it, copies this object's data into `MineParams` and has the injected factory build the
 * replacement. This object stays in place until the replacement exists, and destroys itself last.
 */
#include "field/buildings/PreopenMine.h"

#include <fmt/format.h>

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "data/content/BuildingTemplates.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineSideType.h"
#include "field/mines/SpecialResource.h"
#include "field/records/FactoryParams.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

// Turns a failed lookup into an error naming both the object and the component, so callers use the
// reference without a null test.
template <class T>
T& PreopenMine::Require(Utilities::ComponentTable<T>& table, const char* name) const {
    Engine::Ref<T> component = table.Get(&GetObject());
    if (!component)
        throw Engine::InvalidOperationError(
            fmt::format("The opened factory '{}' has no {} to open with", GetObject().GetName(), name));
    return *component;
}

Engine::Task<bool> PreopenMine::ActivateTask(bool autoActivation) {
    // Tests `_lock` and not `IsOpened()`, which stays false during the load. A later request
    // answers true without waiting for the first to finish.
    if (_lock) co_return true;
    _lock = true;
    co_await CreateMineTask(autoActivation);
    co_return true;
}

Engine::Task<> PreopenMine::CreateMineTask(bool autoActivation) {
    Utilities::SideType side = Require(*_mineSideTypeTable, "MineSideType").GetValue();
    TemplatePtr loaded = co_await _assetLoader->GetTemplate(_buildingTemplates->GetMine(side));
    // The level went while the working factory loaded: there is nothing left to open.
    if (IsDestroyed()) co_return;
    if (!loaded)
        throw Engine::InvalidOperationError(
            fmt::format("BuildingTemplates names no working factory for '{}'", GetObject().GetName()));

    // Looked up after the wait, so no reference to a component of this object is held while the
    // object could be destroyed.
    const MineRequiredCard& requiredCard = Require(*_mineRequiredCardTable, "MineRequiredCard");
    MineParams params;
    params.Template = loaded;
    params.LevelCells = _levelGrid->GetCellsWhereObjectIsLocated(&GetObject());
    params.Position = GetTransform().GetPosition();
    params.SpecialResourceType = Require(*_specialResourceTable, "SpecialResource").GetType();
    params.NumberOnLevel = _numberOnLevel;
    params.NeededCardType = requiredCard.GetType();
    params.NeededCardTier = requiredCard.GetTier();
    // Cards and chest are optional, unlike the components fetched with `Require`: without them
    // `params` keeps its initial values.
    if (Engine::Ref<BuildingOpeningCard> cards = _buildingOpeningCardTable->Get(&GetObject()))
        params.OpenedCardTypes = cards->GetTypes();
    if (Engine::Ref<RewardContent> reward = _rewardContentTable->Get(&GetObject()))
        params.ChestType = reward->GetRewardChestType();
    (void)_mineFactory->Create(params);
    // Reached only once the working factory has been created.
    SetOpened();
    if (!autoActivation) (void)OpenCardsAndGiveRewards();
    GetObject().Destroy();
}

}  // namespace Gameplay
