/*
 * Builds one pool per highlight kind, then routes each request to the pool of its kind. Frames
 * leave one at a time through `GetParticleSystem` and come back here only all together.
 * `Initialize` has to run before the first request, while `ReturnAllToPool` also works without
 * pools.
 */
#include "field/highlight/LevelCellLightningPools.h"

#include "data/content/LevelCellLightningSettings.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/world/GameCanvas.h"

namespace Gameplay {

namespace {
// The copies each pool starts with: what a typical drag preview shows at once.
constexpr int AttackCopies = 2;
constexpr int MovementCopies = 1;
constexpr int MergeCopies = 1;
constexpr int AmplifierCopies = 8;
}  // namespace

// If one `MakePool` throws, the pools after it stay null, and `Require` then refuses requests for
// those kinds.
void LevelCellLightningPools::Initialize() {
    _attackPool = MakePool(LevelCellLightningType::Attack, AttackCopies);
    _movingPool = MakePool(LevelCellLightningType::Movement, MovementCopies);
    _mergePool = MakePool(LevelCellLightningType::Merge, MergeCopies);
    _amplifierPool = MakePool(LevelCellLightningType::Amplifier, AmplifierCopies);
}

std::unique_ptr<LevelCellLightningPools::Pool> LevelCellLightningPools::MakePool(LevelCellLightningType type,
                                                                                 int size) {
    std::shared_ptr<const Engine::Template> frame = _levelCellLightningSettings->GetTemplate(type).LoadNow();
    // Every copy is made from this one template; the pool shares its ownership.
    return std::make_unique<Pool>(std::move(frame), size, _gameCanvas->GetObject(), true);
}

Engine::ParticleSystem* LevelCellLightningPools::GetParticleSystem(LevelCellLightningType type) {
    switch (type) {
        // `false` asks for the frame without activating it, because the receiving cell does that
        // itself.
        case LevelCellLightningType::Attack: return Require(_attackPool).GetObject(false);
        case LevelCellLightningType::Movement: return Require(_movingPool).GetObject(false);
        case LevelCellLightningType::Merge: return Require(_mergePool).GetObject(false);
        case LevelCellLightningType::Amplifier: return Require(_amplifierPool).GetObject(false);
        case LevelCellLightningType::None: break;
    }
    return nullptr;
}

void LevelCellLightningPools::ReturnAllToPool() {
    // Pointers to the members, since a `unique_ptr` cannot be copied into the list. A pool not yet
    // made is skipped.
    for (const std::unique_ptr<Pool>* pool : {&_attackPool, &_movingPool, &_mergePool, &_amplifierPool}) {
        if (*pool) (*pool)->ReturnAllToPool();
    }
}

LevelCellLightningPools::Pool& LevelCellLightningPools::Require(const std::unique_ptr<Pool>& pool) const {
    if (!pool) throw Engine::InvalidOperationError("The highlight frames are asked for before their pools are made");
    return *pool;
}

}  // namespace Gameplay
