/*
 * Binds the template keys "Type" and "Tier" to the component's private card and tier.
 */
#include "data/cards/MineRequiredCard.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void MineRequiredCard::DescribeFields(Engine::Fields<MineRequiredCard>& fields) {
    fields.Add("Type", &MineRequiredCard::_type);
    fields.Add("Tier", &MineRequiredCard::_tier);
}

}  // namespace Gameplay
