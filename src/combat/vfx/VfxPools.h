#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/enums/VfxType.h"
#include "framework/pool/ObjectsPool.h"

// The field's particle effects, kept for the whole run: one pool for each kind that `VfxSettings` lists, each
// starting with one copy of the kind's template under the effects' parent and growing by one whenever every copy is
// playing. A copy plays while its object is active; the templates deactivate themselves when their burst is over,
// which frees the copy, and `ReturnAllToPool` frees every copy at a level change.
namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

struct VfxSettings;
class VfxParent;

class VfxPools final {
public:
    // Makes the pools in the order of the settings' rows. Throws `InvalidOperationError` when two rows name the same
    // kind or a template has no particle system on its root, and `ContentError` when a row names no template or one
    // that cannot be read.
    VfxPools(const VfxSettings& settings, VfxParent& parent);
    VfxPools(const VfxPools&) = delete;
    VfxPools& operator=(const VfxPools&) = delete;

    // A free effect of that kind, still inactive: the caller places it and activates it, which plays it. Throws
    // `InvalidOperationError` for a kind the settings do not list.
    [[nodiscard]] Engine::ParticleSystem* GetEffect(VfxType type);
    // Stops every effect of every pool and frees it.
    void ReturnAllToPool();

private:
    using Pool = Brennic::ObjectsPool<Engine::ParticleSystem>;

    [[nodiscard]] Pool* FindPool(VfxType type) const;

    std::vector<std::pair<VfxType, std::unique_ptr<Pool>>> _pools;  // in the settings' order
};

}  // namespace Gameplay
