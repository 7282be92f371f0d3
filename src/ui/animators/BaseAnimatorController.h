#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "data/enums/PlayKinds.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The driver on a unit's or a destroyable's model: it turns what combat says the object is doing into the
// parameters of the animator on the same object, and turns the model to face its target. Combat repeats its state
// every frame, so each state operation records the state it applies after the one before (`None` at first) and
// touches the animator only when the state changes; the facing is refreshed every time. To face a point is to turn
// about the up axis until the model's forward (+z) points at it; to face away is to face the point one step down
// the level (-z), towards the player.
//
// `AnimationType` and `LookAt` are what a model swap carries over to the next model's driver, which re-applies them
// with `SetAnimation`. A model whose object has no animator still turns; its missing animator is a warning, once.
namespace Engine {
class Animator;
}  // namespace Engine

namespace Gameplay {

class BaseAnimatorController : public Engine::Component {
public:
    // The state to restore on this model's successor; `Idle` until a state says otherwise.
    [[nodiscard]] AnimationType GetAnimationType() const { return _animationType; }
    void SetAnimationType(AnimationType type) { _animationType = type; }
    // The world point the model faces.
    [[nodiscard]] const glm::vec3& GetLookAt() const { return _lookAt; }
    void SetLookAt(const glm::vec3& point) { _lookAt = point; }

    // The last two states applied.
    [[nodiscard]] AnimationType GetPreviousAnimationType() const { return _previousAnimationType; }
    [[nodiscard]] AnimationType GetCurrentAnimationType() const { return _currentAnimationType; }

    // Applies a state and a facing, as a model swap does. Throws `ArgumentOutOfRangeError` for a state the driver
    // does not know.
    virtual void SetAnimation(AnimationType type, const glm::vec3& lookAt) = 0;

    // The animator of the driver's own object, looked up on first use; null without one.
    [[nodiscard]] Engine::Animator* GetAnimatorReference();

protected:
    BaseAnimatorController() = default;

    // A model that was made facing nowhere faces away from where it stands.
    void OnCreated() override;

    // Records `type` as the state now applied; true when it differs from the one before.
    bool ChangeState(AnimationType type);
    void SetBool(AnimationType parameter, bool value);
    void SetTrigger(AnimationType parameter);
    void Face(const glm::vec3& point);
    void FaceAway();
    // An `ArgumentOutOfRangeError` naming the parameter and the state.
    [[noreturn]] void ThrowUnknownState(std::string_view parameter, AnimationType type) const;

private:
    AnimationType _animationType = AnimationType::Idle;
    glm::vec3 _lookAt{0.0f};
    AnimationType _previousAnimationType = AnimationType::None;
    AnimationType _currentAnimationType = AnimationType::None;
    Engine::Ref<Engine::Animator> _animator;
    bool _animatorLookedUp = false;
};

}  // namespace Gameplay
