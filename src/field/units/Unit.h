#pragma once

#include "data/enums/GridKinds.h"
#include "utilities/tables/CachedComponent.h"

// Tells a unit's kind, set on its template. Its tier is its `Entity` tier, its cell its `Entity` cell.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Unit final : public Utilities::CachedComponent<Unit> {
public:
    // In content: {"type": "Unit", "_type": "MeleeWithSplash"}
    static void DescribeFields(Engine::Fields<Unit>& fields);

    [[nodiscard]] UnitType GetType() const { return _type; }

private:
    UnitType _type = UnitType::MeleeWithSplash;
};

}  // namespace Gameplay
