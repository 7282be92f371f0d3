#pragma once

#include "engine/di/Inject.h"
#include "field/buildings/BasePreopenBuilding.h"
#include "field/buildings/IActivatable.h"

// The conquered level exit, open to the player once every factory below it works. Opening it advances the player's
// progress (past the last level the progress stays and that level is played again), hands out its cards and chest,
// waits until the player has seen them, and only then completes the level, which loads the next one; the exit goes
// with its level. While a factory below it is not working, opening answers false and changes nothing. Whether a
// restore asks makes no difference: opening the exit ends the level, so no restore finds it to reopen.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class LevelProgress;
class LevelReference;
namespace Tutorial {
class InteractiveTutorialSystem;
}

class PreopenLevelFinish final : public BasePreopenBuilding, public IActivatable {
public:
    // In content: {"type": "PreopenLevelFinish"}
    static void DescribeFields(Engine::Fields<PreopenLevelFinish>&) {}

    // Without a level: `InvalidOperationError`.
    Engine::Task<bool> ActivateTask(bool autoActivation) override;

private:
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<Tutorial::InteractiveTutorialSystem> _interactiveTutorialSystem;
};

}  // namespace Gameplay
