#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "ui/animators/BaseAnimatorController.h"

// The driver of a destroyable's model (a zombie, a crate, a boarded-up building). It listens to the
// `EnemyStateEvents` of the destroyable (the nearest object up from the model that has them) from its start until
// it is destroyed, and sets the animator's bools "Attack" and "Damage":
//   idle    on a change: both false; faces away
//   attack  on a change: "Attack" true, "Damage" false; faces the point it attacks
//   damage  on a change: "Attack" false, "Damage" true; faces away
// Only `SetAnimation` records the state a model swap would restore.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class EnemyStateEvents;

class EnemyAnimatorController final : public BaseAnimatorController {
public:
    static void DescribeFields(Engine::Fields<EnemyAnimatorController>& fields);

    // `Idle`, `Attack` (facing `lookAt`) or `Damage`.
    void SetAnimation(AnimationType animationType, const glm::vec3& lookAt) override;

    void Idle();
    void Attack(const glm::vec3& point);
    void Damage();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<EnemyStateEvents> _enemyStateEvents;
    bool _subscribed = false;
};

}  // namespace Gameplay
