/*
 * Forwards cell and tier access to the referenced `Entity`, which must be set and alive: nothing
 * here tests it.
 */
#include "field/ecs/CommonComponents.h"

#include "field/entities/Entity.h"

namespace Gameplay {

LevelCell* LevelCellComponent::GetValue() const {
    return Entity->GetLevelCell();
}
// Const because the record itself stays unchanged; the write lands in the `Entity`.
void LevelCellComponent::SetValue(LevelCell* cell) const {
    Entity->SetLevelCell(cell);
}

int TierComponent::GetValue() const {
    return Entity->GetTier();
}
void TierComponent::SetValue(int tier) const {
    Entity->SetTier(tier);
}

}  // namespace Gameplay
