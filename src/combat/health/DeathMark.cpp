/*
 * Gives the mark an empty field description, as it holds no data.
 */
#include "combat/health/DeathMark.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void DeathMark::DescribeFields(Engine::Fields<DeathMark>&) {}

}  // namespace Gameplay
