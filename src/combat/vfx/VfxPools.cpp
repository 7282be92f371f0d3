/*
 * Builds one object pool per configured effect kind and hands out copies by kind. The constructor
 * loads every listed template up front, so a bad row fails there and not when the effect is first
 * needed. `GetEffect` and the duplicate check share `FindPool`.
 */
#include "combat/vfx/VfxPools.h"

#include <string>

#include "combat/vfx/VfxParent.h"
#include "data/content/VfxSettings.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

namespace {
// Each kind starts with one copy; more are made only while several of a kind play at once.
constexpr int InitialCopies = 1;
}  // namespace

VfxPools::VfxPools(const VfxSettings& settings, VfxParent& parent) {
    _pools.reserve(settings.Elements.size());
    for (const VfxSettingsElement& element : settings.Elements) {
        std::string kind = Brennic::DescribeMember(element.Type);
        // Checked against the pools made so far. `FindPool` stops at the first match, so a second
        // pool of the same kind could never be reached.
        if (FindPool(element.Type))
            throw Engine::InvalidOperationError("VfxSettings lists the effect " + kind + " twice");
        if (element.Template.IsEmpty())
            throw Engine::ContentError("VfxSettings names no template for the effect " + kind);
        std::shared_ptr<const Engine::Template> source = element.Template.LoadNow();
        _pools.emplace_back(element.Type,
                            std::make_unique<Pool>(std::move(source), InitialCopies, parent.GetObject(), true));
    }
}

Engine::ParticleSystem* VfxPools::GetEffect(VfxType type) {
    Pool* pool = FindPool(type);
    if (!pool)
        throw Engine::InvalidOperationError("There is no pool of the effect " + Brennic::DescribeMember(type) +
                                            ": VfxSettings does not list it");
    // The effect is not activated here, so the caller can position it before it plays.
    return pool->GetObject(false);
}

void VfxPools::ReturnAllToPool() {
    for (auto& [type, pool] : _pools) pool->ReturnAllToPool();
}

// A linear scan; null means the settings do not list the kind, which the constructor wants and
// `GetEffect` turns into an error.
VfxPools::Pool* VfxPools::FindPool(VfxType type) const {
    for (const auto& [listed, pool] : _pools) {
        if (listed == type) return pool.get();
    }
    return nullptr;
}

}  // namespace Gameplay
