/*
 * Builds each kind of spawner through one shared routine: check the input, instantiate, find the
 * component, construct, seat. A failure after the object is made destroys it before the content
 * error goes on to the caller.
 */
#include "field/spawning/SpawnerCustomFactories.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawnerParams.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"

namespace Gameplay {

template <class TSpawner, class TParams>
TSpawner& SpawnerCustomFactory<TSpawner, TParams>::Create(const TParams& params) {
    // Both checks come before anything is made, so a failure here leaves nothing to clean up.
    if (!params.Template) throw Engine::InvalidOperationError("A spawner cannot be made without its template");
    if (!params.LevelCell) throw Engine::InvalidOperationError("A spawner cannot be made without a cell to stand on");
    LevelCell& cell = *params.LevelCell;

    // It starts under the cell's object; Seat moves it under the spawn point when the level has
    // one.
    Engine::SceneObject& object = Engine::Instantiate(*params.Template, &cell.GetObject());
    TSpawner* spawner = object.GetComponent<TSpawner>();
    if (!spawner) {
        object.Destroy();
        throw Engine::ContentError(params.Template->GetPath() + ": the template has no " +
                                   std::string(Engine::GetTypeName<TSpawner>()));
    }
    // The content goes in before the seating, so a spawner standing on a cell already has its tier
    // or reward.
    spawner->Construct(params);
    try {
        spawner->Seat(cell);
    } catch (const Engine::ContentError&) {
        object.Destroy();
        throw;
    }
    return *spawner;
}

// The body of Create is visible only here, so each pairing the header derives from needs its line;
// without it the factory does not link.
template class SpawnerCustomFactory<UnitSpawner, UnitSpawnerParams>;
template class SpawnerCustomFactory<UnitAdsSpawner, UnitSpawnerParams>;
template class SpawnerCustomFactory<ToolSpawner, ToolSpawnerParams>;
template class SpawnerCustomFactory<SoftCurrencySpawner, SoftCurrencySpawnerParams>;
template class SpawnerCustomFactory<SoftCurrencyAdsSpawner, SoftCurrencySpawnerParams>;
template class SpawnerCustomFactory<UpgradeCurrencySpawner, UpgradeCurrencySpawnerParams>;
template class SpawnerCustomFactory<UpgradeCurrencyAdsSpawner, UpgradeCurrencySpawnerParams>;

}  // namespace Gameplay
