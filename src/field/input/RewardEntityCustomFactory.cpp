/*
 * Builds one pick-up from its params: checks them, instantiates the template, fills the component,
 * seats the object in the cell and then announces it. The announcement comes last, so listeners
 * meet a pick-up that already holds its reward and lies in its cell.
 */
#include "field/input/RewardEntityCustomFactory.h"

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/input/RewardEntity.h"
#include "field/records/FactoryParams.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

RewardEntity& RewardEntityCustomFactory::Create(const RewardEntityParams& params) {
    // Both checks run before anything is instantiated, so a refused call leaves no object behind.
    if (!params.Template) throw Engine::ArgumentOutOfRangeError("A pick-up needs a template");
    if (!params.Cell) throw Engine::ArgumentOutOfRangeError("A pick-up needs a cell to lie in");
    // Made under its cell, so that it is built in the level's scene and injected by the level's container.
    Engine::SceneObject& object = Engine::Instantiate(*params.Template, &params.Cell->GetObject());
    RewardEntity* reward = object.GetComponent<RewardEntity>();
    if (!reward) {
        object.Destroy();
        throw Engine::InvalidOperationError("The pick-up template " + params.Template->GetPath() +
                                            " has no RewardEntity");
    }
    reward->SetRewardEntityParams(params);
    params.Cell->PlaceObject(&object, true, true);
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::RewardGenerated);
    return *reward;
}

}  // namespace Gameplay
