/*
 * Copies a template under the level object, fetches the components the copy must carry and fills
 * them from the parameters. They are fetched before a cell is touched, so a template that lacks
 * one fails before the grid knows the copy.
 */
#include "field/mines/MineCustomFactory.h"

#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/SpecialResource.h"
#include "field/records/FactoryParams.h"

namespace Gameplay {

Mine& MineCustomFactory::Create(const MineParams& params) {
    Engine::SceneObject& object = Instantiate(params.Template, GetLevel().GetObject());
    const Engine::Template& source = *params.Template;
    Mine& mine = Require<Mine>(object, source, "Mine");
    SpecialResource& resource = Require(*_specialResourceTable, object, source, "SpecialResource");
    MineRequiredCard& requiredCard = Require(*_mineRequiredCardTable, object, source, "MineRequiredCard");
    BuildingOpeningCard& openedCards = Require(*_buildingOpeningCardTable, object, source, "BuildingOpeningCard");

    for (LevelCell* cell : params.LevelCells) {
        // Null entries are skipped; the others all get the same object, as a factory may cover
        // several cells.
        if (cell) cell->PlaceObject(&object, false, false);
    }
    object.GetTransform().SetPosition(params.Position);
    // Has to be set before the factory starts, because `Mine::OnStarted` reads the type once and
    // keeps it.
    resource.SetType(params.SpecialResourceType);
    requiredCard.SetType(params.NeededCardType);
    openedCards.SetTypes(params.OpenedCardTypes);
    mine.SetNumberOnLevel(params.NumberOnLevel);
    return mine;
}

}  // namespace Gameplay
