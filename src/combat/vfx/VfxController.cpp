/*
 * Places a pooled particle effect at a field point and activates it, doing nothing when no effect
 * can be had.
 */
#include "combat/vfx/VfxController.h"

#include <string>

#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxPools.h"
#include "engine/core/Errors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/DebugSystem.h"

namespace Gameplay {

// The pools are held by plain reference and must outlive this controller; the parent is held by a
// `Ref` that can report it gone.
VfxController::VfxController(VfxPools& pools, VfxParent& parent) : _vfxPools(pools), _vfxParent(parent) {}

void VfxController::StartEffect(VfxType type, const glm::vec3& position) {
    VfxParent* parent = _vfxParent.TryGet();
    if (!parent) return;
    Engine::ParticleSystem* effect = nullptr;
    try {
        effect = _vfxPools.GetEffect(type);
    } catch (const Engine::InvalidOperationError& error) {
        // Only this error type is absorbed; others reach the caller.
        Brennic::DebugSystem::LogError(std::string("[VfxController] - ") + error.what());
        return;
    }
    if (!effect) return;
    // Positioned before activation, since activation starts the burst.
    effect->GetTransform().SetPosition(position + parent->GetOffset());
    effect->GetObject().SetActive(true);
}

void VfxController::Reset() {
    _vfxPools.ReturnAllToPool();
}

}  // namespace Gameplay
