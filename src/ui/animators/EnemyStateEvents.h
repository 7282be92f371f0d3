#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "utilities/tables/CachedComponent.h"

// What a destroyable is doing, raised by combat every frame (waiting, being hit, attacking a point), for the
// animator driver on its model.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class EnemyStateEvents final : public Utilities::CachedComponent<EnemyStateEvents> {
public:
    static void DescribeFields(Engine::Fields<EnemyStateEvents>& fields);

    Engine::Event<> OnIdle;
    // The world point to face.
    Engine::Event<const glm::vec3&> OnAttack;
    Engine::Event<> OnDamage;
};

}  // namespace Gameplay
