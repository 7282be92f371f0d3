#pragma once

#include "utilities/tables/CachedComponent.h"

// Marks an enemy or a container the level file places, so that the rules find the combat targets whose loot is
// listed in their `RewardContent`.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Enemy final : public Utilities::CachedComponent<Enemy> {
public:
    static void DescribeFields(Engine::Fields<Enemy>&) {}
};

}  // namespace Gameplay
