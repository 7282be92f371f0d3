#pragma once

#include "engine/core/Event.h"
#include "engine/di/Inject.h"

// Which level the player is on, and the moments a level ends. The level is the framework's progress level: the
// player sees it counted from 1, the level templates of LevelsList are indexed from 0, and past the last template the
// player goes on playing the last one. Finishing a level first announces its number, then opens the next unless it
// was the last; completing it announces that the game may change to the level now current.
//
// The level operations need LevelsList to name at least one template; with none they fail with
// `InvalidOperationError` and change nothing.
namespace Brennic {
class ProgressSystem;
}

namespace Gameplay {

class LevelsList;

class LevelProgress final {
public:
    // The 1-based number of the player's level, one above the progress level.
    [[nodiscard]] int GetCurrentLevelIndex() const;
    // The 0-based index of the template to play: the progress level kept inside the list.
    [[nodiscard]] int GetCurrentLevel() const;

    // Announces `OnActivateLevelFinish` with the current level number, then opens the next level unless the current
    // one is the last listed. From here until the level change has cleared the level's saves, the change is marked
    // as due, so that a game that ends in between finishes it on its next start.
    void OpenNextLevel();
    [[nodiscard]] static bool IsLevelChangePending();
    static void SetLevelChangePending(bool pending);
    // Announces `OnLevelComplete`.
    void LevelComplete();
    // Makes the level of 0-based `index`, kept inside the list, the current one, then announces `OnLevelComplete`.
    void LoadLevel(int index);

    Engine::Event<> OnLevelComplete;
    Engine::Event<int> OnActivateLevelFinish;  // the 1-based number of the level being finished

private:
    // The number of listed templates; throws when there is none.
    [[nodiscard]] int GetLevelsCount() const;
    [[nodiscard]] int KeepInsideList(int index) const;

    Engine::Inject<Brennic::ProgressSystem> _progressSystem;
    Engine::Inject<LevelsList> _levelsList;
};

}  // namespace Gameplay
