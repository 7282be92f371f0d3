/*
 * Registers the resource under the content key `Type`; `SetType` can replace it later.
 */
#include "field/mines/SpecialResource.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void SpecialResource::DescribeFields(Engine::Fields<SpecialResource>& fields) {
    fields.Add("Type", &SpecialResource::_type);
}

}  // namespace Gameplay
