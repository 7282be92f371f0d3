/*
 * Maps the two content keys to the private fields that the getters read.
 */
#include "field/spawning/SpawnerContent.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void SpawnerContent::DescribeFields(Engine::Fields<SpawnerContent>& fields) {
    fields.Add("_type", &SpawnerContent::_type);
    fields.Add("_specialType", &SpawnerContent::_specialType);
}

}  // namespace Gameplay
