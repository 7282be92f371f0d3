/*
 * Swaps a closed building for its opened one. The shared flow loads the template, gathers what the
 * new building takes over and destroys the old object last; the two subclasses only choose the
 * template and the factory.
 */
#include "combat/postcombat/BuildingPostCombatController.h"

#include <fmt/format.h>

#include "data/cards/BuildingOpeningCard.h"
#include "data/content/BuildingTemplates.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/buildings/PreopenBorder.h"
#include "field/buildings/PreopenLevelFinish.h"
#include "field/grid/LevelGrid.h"
#include "field/records/FactoryParams.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

Engine::Task<> BuildingPostCombatController::PostMiningProcessTask() {
    // The flow may be suspended here while the level changes, so the state of the object is read
    // only after the load.
    TemplatePtr loaded = co_await _assetLoader->GetTemplate(GetOpenedTemplate(*_buildingTemplates));
    // The level went while the opened building loaded: nothing is left to replace.
    if (IsDestroyed()) co_return;
    if (!loaded)
        throw Engine::InvalidOperationError(
            fmt::format("BuildingTemplates names no opened building for '{}'", GetObject().GetName()));

    BuildingParams params;
    params.Template = loaded;
    // The cells are looked up by the closed building's object, so this has to come before it is
    // destroyed.
    params.LevelCells = _levelGrid->GetCellsWhereObjectIsLocated(&GetObject());
    params.Position = GetTransform().GetPosition();
    // A building without a `BuildingOpeningCard` is no error: the card types keep their default.
    if (Engine::Ref<BuildingOpeningCard> cards = _buildingOpeningCardTable->Get(&GetObject()))
        params.OpenedCardTypes = cards->GetTypes();
    // Throws when the object has no `RewardContent`; nothing has been created by then, so the
    // closed building stays alone on its cells.
    params.ChestType = GetRewardChestType();
    CreateOpened(params);
    // Comes last, so that an error thrown while creating the opened building leaves the closed one
    // standing.
    GetObject().Destroy();
}

const TemplateRef& BorderPostCombatController::GetOpenedTemplate(const BuildingTemplates& templates) const {
    return templates.PreopenBorderTemplate;
}

void BorderPostCombatController::CreateOpened(const BuildingParams& params) {
    (void)_preopenBorderFactory->Create(params);
}

const TemplateRef& LevelFinishPostCombatController::GetOpenedTemplate(const BuildingTemplates& templates) const {
    return templates.PreopenLevelFinishTemplate;
}

void LevelFinishPostCombatController::CreateOpened(const BuildingParams& params) {
    (void)_preopenLevelFinishFactory->Create(params);
}

}  // namespace Gameplay
