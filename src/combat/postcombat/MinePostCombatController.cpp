/*
 * Swaps a conquered closed factory for an opened one: the side picks a template, the template is
 * loaded, and a parameter record is filled from the closed factory's components and given to the
 * factory that creates the successor. Loading suspends the task, so the object's survival is
 * checked before anything more is read from it.
 */
#include "combat/postcombat/MinePostCombatController.h"

#include <fmt/format.h>

#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "data/content/BuildingTemplates.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/buildings/PreopenMine.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineSideType.h"
#include "field/mines/SpecialResource.h"
#include "field/records/FactoryParams.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

// Turns a missing component into an error that names both the object and the component, so callers
// can use the returned reference without a null check.
template <class T>
T& MinePostCombatController::Require(Utilities::ComponentTable<T>& table, const char* name) const {
    Engine::Ref<T> component = table.Get(&GetObject());
    if (!component)
        throw Engine::InvalidOperationError(
            fmt::format("The closed factory '{}' has no {} to open with", GetObject().GetName(), name));
    return *component;
}

Engine::Task<> MinePostCombatController::PostMiningProcessTask() {
    Utilities::SideType side = Require(*_mineSideTypeTable, "MineSideType").GetValue();
    TemplatePtr loaded = co_await _assetLoader->GetTemplate(_buildingTemplates->GetPreopenMine(side));
    // The level went while the opened factory loaded: nothing is left to replace.
    if (IsDestroyed()) co_return;
    if (!loaded)
        throw Engine::InvalidOperationError(
            fmt::format("BuildingTemplates names no opened factory for '{}'", GetObject().GetName()));

    // Looked up after the wait, so this reference never spans a suspension. A missing required
    // component throws before `Create`, leaving the closed factory in place.
    const MineRequiredCard& requiredCard = Require(*_mineRequiredCardTable, "MineRequiredCard");
    MineParams params;
    params.Template = loaded;
    params.LevelCells = _levelGrid->GetCellsWhereObjectIsLocated(&GetObject());
    params.Position = GetTransform().GetPosition();
    params.SpecialResourceType = Require(*_specialResourceTable, "SpecialResource").GetType();
    params.NumberOnLevel = Require(*_mineTable, "Mine").GetNumberOnLevel();
    params.NeededCardType = requiredCard.GetType();
    params.NeededCardTier = requiredCard.GetTier();
    // Unlike the others this component is optional: without it `OpenedCardTypes` keeps its
    // default.
    if (Engine::Ref<BuildingOpeningCard> cards = _buildingOpeningCardTable->Get(&GetObject()))
        params.OpenedCardTypes = cards->GetTypes();
    params.ChestType = GetRewardChestType();
    (void)_preopenMineFactory->Create(params);
    // Last, because the cells, position and components above are read from this object.
    GetObject().Destroy();
}

}  // namespace Gameplay
