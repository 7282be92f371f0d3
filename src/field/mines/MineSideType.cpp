/*
 * Registers the side under the content key `Value`, so the template decides it.
 */
#include "field/mines/MineSideType.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void MineSideType::DescribeFields(Engine::Fields<MineSideType>& fields) {
    fields.Add("Value", &MineSideType::_value);
}

}  // namespace Gameplay
