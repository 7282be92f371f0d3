/*
 * Builds a unit under its cell's object, checks that it has both components it needs, then seats
 * it, sets its tier and announces it. The params are checked before anything is instantiated, so a
 * throw there leaves nothing to clean up.
 */
#include "field/units/UnitCustomFactory.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/preload/AssetPreloadingSystem.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

Unit& UnitCustomFactory::Create(const UnitParams& params) {
    if (!params.Template) throw Engine::InvalidOperationError("A unit cannot be made without its template");
    if (!params.LevelCell) throw Engine::InvalidOperationError("A unit cannot be made without a cell to stand on");
    LevelCell& cell = *params.LevelCell;

    Engine::SceneObject& object = Engine::Instantiate(*params.Template, &cell.GetObject());
    Unit* unit = object.GetComponent<Unit>();
    Engine::Ref<Entity> entity = _entityTable->Get(&object);
    // Checked before PlaceObject, so nothing has been seated yet when the object is destroyed.
    if (!unit || !entity) {
        object.Destroy();
        throw Engine::ContentError(params.Template->GetPath() + ": a unit template needs a Unit and an Entity");
    }

    cell.PlaceObject(&object, true, true);
    entity->SetTier(params.Tier);
    _assetPreloadingSystem->PreloadNextUnitModel(unit->GetType(), params.Tier);
    // Raised last, so listeners find the unit seated and its tier set.
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::UnitGenerated);
    return *unit;
}

}  // namespace Gameplay
