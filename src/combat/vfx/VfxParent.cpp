/*
 * Exposes the effects' offset to content under the key `Offset`.
 */
#include "combat/vfx/VfxParent.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void VfxParent::DescribeFields(Engine::Fields<VfxParent>& fields) {
    fields.Add("Offset", &VfxParent::_offset);
}

}  // namespace Gameplay
