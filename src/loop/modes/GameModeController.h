#pragma once

#include "data/enums/PlayKinds.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// The game is played in one mode, `Static`: units hold their cells and only fight what stands beside them. The
// stored mode is written 1 at every start, whatever it held.
namespace Brennic {
class ResourcesSystem;
}  // namespace Brennic

namespace Gameplay {

class GameModeController final : public Engine::IInitializable {
public:
    void Initialize() override;

    [[nodiscard]] GameModeType GetCurrentGameMode() const { return GameModeType::Static; }

private:
    Engine::Inject<Brennic::ResourcesSystem> _resourcesSystem;
};

}  // namespace Gameplay
