/*
 * Copies the tool's tier from the factory's params into the spawner.
 */
#include "field/spawning/ToolSpawner.h"

#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void ToolSpawner::Construct(const ToolSpawnerParams& params) {
    _tier = params.Tier;
}

}  // namespace Gameplay
