/*
 * Binds the content field "_type" to the unit's kind.
 */
#include "field/units/Unit.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void Unit::DescribeFields(Engine::Fields<Unit>& fields) {
    fields.Add("_type", &Unit::_type);
}

}  // namespace Gameplay
