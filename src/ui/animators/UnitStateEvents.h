#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "utilities/tables/CachedComponent.h"

// What a unit is doing, raised by combat every frame (idle, attacking a point) and by its knockdown (down, rising),
// for the animator driver on its model.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class UnitStateEvents final : public Utilities::CachedComponent<UnitStateEvents> {
public:
    static void DescribeFields(Engine::Fields<UnitStateEvents>& fields);

    Engine::Event<> OnIdle;
    // The world point to face.
    Engine::Event<const glm::vec3&> OnAttack;
    Engine::Event<> OnKnockdown;
    Engine::Event<> OnRise;
};

}  // namespace Gameplay
