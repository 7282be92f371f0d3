#include "ui/animators/BaseAnimatorController.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Gameplay {

namespace {
// Closer than this a point is where the model stands, and a look-at point this near zero was never set.
constexpr float SamePointDistance = 1e-5f;
// Turns closer than this (the cosine of half the angle between them) are already where the model faces.
constexpr float SameTurnDot = 1 - 1e-7f;
const glm::vec3 AwayStep{0.0f, 0.0f, -1.0f};
const glm::vec3 Up{0.0f, 1.0f, 0.0f};
}  // namespace

void BaseAnimatorController::OnCreated() {
    if (glm::length(_lookAt) < SamePointDistance) _lookAt = GetTransform().GetPosition() + AwayStep;
    _previousAnimationType = AnimationType::None;
    _currentAnimationType = AnimationType::None;
}

Engine::Animator* BaseAnimatorController::GetAnimatorReference() {
    if (!_animatorLookedUp) {
        _animatorLookedUp = true;
        _animator = GetObject().GetComponent<Engine::Animator>();
        if (!_animator)
            Engine::Log::Warning("The model \"{}\" has an animator driver but no Animator: it only turns",
                                 GetObject().GetName());
    }
    return _animator.TryGet();
}

bool BaseAnimatorController::ChangeState(AnimationType type) {
    _previousAnimationType = _currentAnimationType;
    _currentAnimationType = type;
    return _previousAnimationType != _currentAnimationType;
}

void BaseAnimatorController::SetBool(AnimationType parameter, bool value) {
    if (Engine::Animator* animator = GetAnimatorReference()) animator->SetBool(Engine::GetEnumName(parameter), value);
}

void BaseAnimatorController::SetTrigger(AnimationType parameter) {
    if (Engine::Animator* animator = GetAnimatorReference()) animator->SetTrigger(Engine::GetEnumName(parameter));
}

void BaseAnimatorController::Face(const glm::vec3& point) {
    _lookAt = point;
    Engine::Transform& transform = GetTransform();
    // Only the bearing counts: a target standing higher or lower does not tip the model over.
    glm::vec3 direction = point - transform.GetPosition();
    direction.y = 0;
    if (glm::length(direction) < SamePointDistance) return;
    glm::quat turn = glm::angleAxis(std::atan2(direction.x, direction.z), Up);
    // Combat repeats the facing every frame; a model that already faces there is not moved again.
    if (std::abs(glm::dot(turn, transform.GetRotation())) >= SameTurnDot) return;
    transform.SetRotation(turn);
}

void BaseAnimatorController::ThrowUnknownState(std::string_view parameter, AnimationType type) const {
    std::string_view name = Engine::GetEnumName(type);
    std::string value = name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
    throw Engine::ArgumentOutOfRangeError(
        fmt::format("{} is {}: the model \"{}\" has no such animation state", parameter, value, GetObject().GetName()));
}

void BaseAnimatorController::FaceAway() {
    Face(GetTransform().GetPosition() + AwayStep);
}

}  // namespace Gameplay
