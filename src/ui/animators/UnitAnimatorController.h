#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "ui/animators/BaseAnimatorController.h"

// The driver of a unit's model. It listens to the `UnitStateEvents` of the unit (the nearest object up from the model
// that has them) from its start until it is destroyed, and sets the animator's trigger "Idle" and bools "Attack" and
// "Knockdown":
//   idle       on a change: "Idle" set, "Attack" and "Knockdown" false; faces away
//   attack     on a change: "Attack" true, "Knockdown" false; faces the point it attacks
//   knockdown  on a change: "Knockdown" true; keeps its facing
//   rise       on a change: "Knockdown" false; keeps its facing
// Each records itself as the state a model swap restores. A model outside a unit (a preview) has no events to hear
// and is posed by `SetAnimation` alone.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class UnitStateEvents;

class UnitAnimatorController final : public BaseAnimatorController {
public:
    static void DescribeFields(Engine::Fields<UnitAnimatorController>& fields);

    // `Idle` (facing away), or `Attack`, `Knockdown` or `Rise` facing `lookAt`.
    void SetAnimation(AnimationType type, const glm::vec3& lookAt) override;

    void Idle();
    void Attack(const glm::vec3& point);
    void Knockdown();
    void Rise();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<UnitStateEvents> _unitStateEvents;
    bool _subscribed = false;
};

}  // namespace Gameplay
