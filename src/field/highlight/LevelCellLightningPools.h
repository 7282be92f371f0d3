#pragma once

#include <memory>

#include "data/enums/PlayKinds.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "framework/pool/ObjectsPool.h"

// The frames that highlighted cells show: one pool of particle effects for each kind of highlight, all kept under the
// game canvas and moved to whichever cell shows them. Each pool starts with as many copies as a typical drag preview
// needs (two attacked cells, one move, one merge partner, eight amplified neighbours) and grows by one whenever all
// its copies are in use. The pools are made when the container starts, from the templates the settings name.
namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

class GameCanvas;
class LevelCellLightningSettings;

class LevelCellLightningPools final : public Engine::Object, public Engine::IInitializable {
public:
    // Throws `InvalidOperationError` when the settings lack a kind, and `ContentError` when a template cannot be read.
    void Initialize() override;

    // A free frame of that kind, not yet shown (the cell that takes it activates it); null for `None` and any other
    // value that is not a kind of frame.
    [[nodiscard]] Engine::ParticleSystem* GetParticleSystem(LevelCellLightningType type);
    // Takes every frame back, attack first, then move, merge and amplifier; at a level change.
    void ReturnAllToPool();

private:
    using Pool = Brennic::ObjectsPool<Engine::ParticleSystem>;

    [[nodiscard]] std::unique_ptr<Pool> MakePool(LevelCellLightningType type, int size);
    [[nodiscard]] Pool& Require(const std::unique_ptr<Pool>& pool) const;

    Engine::Inject<LevelCellLightningSettings> _levelCellLightningSettings;
    Engine::Inject<GameCanvas> _gameCanvas;

    std::unique_ptr<Pool> _attackPool;
    std::unique_ptr<Pool> _movingPool;
    std::unique_ptr<Pool> _mergePool;
    std::unique_ptr<Pool> _amplifierPool;
};

}  // namespace Gameplay
