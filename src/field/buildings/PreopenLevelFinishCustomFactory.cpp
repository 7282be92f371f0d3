/*
 * Builds the opened exit from `params` through the shared `Make` and `Place`, then raises a global
 * event.
 */
#include "field/buildings/PreopenLevelFinishCustomFactory.h"

#include "field/buildings/PreopenLevelFinish.h"
#include "field/records/FactoryParams.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

PreopenLevelFinish& PreopenLevelFinishCustomFactory::Create(const BuildingParams& params) {
    PreopenLevelFinish& exit = Make<PreopenLevelFinish>(params.Template, "PreopenLevelFinish");
    Place(exit.GetObject(), params.LevelCells, params.Position, params.OpenedCardTypes, params.ChestType);
    // Raised last, so listeners find the exit already on its cells with its cards and chest set.
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::NextLevelAvailable);
    return exit;
}

}  // namespace Gameplay
