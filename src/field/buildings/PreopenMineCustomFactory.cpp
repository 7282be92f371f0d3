/*
 * Builds the opened factory and copies onto it what `MineParams` says of the conquered one. The
 * work falls into checks, placement, data and announcement, and listeners of the event therefore
 * see a finished factory.
 */
#include "field/buildings/PreopenMineCustomFactory.h"

#include "data/cards/MineRequiredCard.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "field/buildings/PreopenMine.h"
#include "field/mines/Mine.h"
#include "field/mines/SpecialResource.h"
#include "field/records/FactoryParams.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

PreopenMine& PreopenMineCustomFactory::Create(const MineParams& params) {
    PreopenMine& mine = Make<PreopenMine>(params.Template, "PreopenMine");
    Engine::SceneObject& object = mine.GetObject();
    // Both components are required before `Place`, so a template lacking either fails while the
    // copy is on no cell.
    SpecialResource& resource = Require(*_specialResourceTable, object, *params.Template, "SpecialResource");
    MineRequiredCard& requiredCard = Require(*_mineRequiredCardTable, object, *params.Template, "MineRequiredCard");
    Place(object, params.LevelCells, params.Position, params.OpenedCardTypes, params.ChestType);
    resource.SetType(params.SpecialResourceType);
    requiredCard.SetType(params.NeededCardType);
    mine.SetNumberOnLevel(params.NumberOnLevel);
    // A `Mine` on the copy is optional; when there is one, it gets the same number as
    // `PreopenMine`.
    if (Engine::Ref<Mine> factory = _mineTable->Get(&object)) factory->SetNumberOnLevel(params.NumberOnLevel);
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::MineOpened);
    return mine;
}

}  // namespace Gameplay
