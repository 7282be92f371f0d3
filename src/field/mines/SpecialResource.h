#pragma once

#include "data/enums/GridKinds.h"
#include "utilities/tables/CachedComponent.h"

// What a factory produces, which selects its base income, its tier bands and its upgrade costs. A closed factory
// carries it too, so that the factory it opens into produces the same.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class SpecialResource final : public Utilities::CachedComponent<SpecialResource> {
public:
    // In content: {"type": "SpecialResource", "Type": "Water"}
    static void DescribeFields(Engine::Fields<SpecialResource>& fields);

    [[nodiscard]] SpecialResourceType GetType() const { return _type; }
    void SetType(SpecialResourceType type) { _type = type; }

private:
    SpecialResourceType _type = SpecialResourceType::None;
};

}  // namespace Gameplay
