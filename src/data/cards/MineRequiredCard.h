#pragma once

#include "data/enums/CardType.h"
#include "utilities/tables/CachedComponent.h"

// The card a factory needs and the tier it asks for, set on the factory's template
// ({"type": "MineRequiredCard", "Type": "Water", "Tier": 2}). The card also multiplies the factory's income.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class MineRequiredCard final : public Utilities::CachedComponent<MineRequiredCard> {
public:
    static void DescribeFields(Engine::Fields<MineRequiredCard>& fields);

    [[nodiscard]] CardType GetType() const { return _type; }
    void SetType(CardType type) { _type = type; }
    [[nodiscard]] int GetTier() const { return _tier; }
    void SetTier(int tier) { _tier = tier; }

private:
    CardType _type{};
    int _tier = 1;
};

}  // namespace Gameplay
