#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "data/enums/GridKinds.h"
#include "engine/content/EnumNames.h"
#include "utilities/tables/CachedComponent.h"

// What a spawner template holds (a unit, a tool, coins or Pills, with or without an advertisement) and whether it is
// the special spawner, of which the field carries at most one at a time. Both are set on the template.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

enum class SpawnerType : int32_t { Simple = 0, Special = 1 };

class SpawnerContent final : public Utilities::CachedComponent<SpawnerContent> {
public:
    // In content: {"type": "SpawnerContent", "_type": "SoftCurrencyAds", "_specialType": "Special"}
    static void DescribeFields(Engine::Fields<SpawnerContent>& fields);

    [[nodiscard]] SpawnerContentType GetType() const { return _type; }
    [[nodiscard]] SpawnerType GetSpecialType() const { return _specialType; }

private:
    SpawnerContentType _type = SpawnerContentType::Unit;
    SpawnerType _specialType = SpawnerType::Simple;
};

}  // namespace Gameplay

template <>
struct Engine::EnumNames<Gameplay::SpawnerType> {
    using E = Gameplay::SpawnerType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Simple, "Simple"}, {E::Special, "Special"}};
};
