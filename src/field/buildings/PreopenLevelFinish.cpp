/*
 * Ends the level through its exit: the checks come first, then the progress moves on, and the
 * level completes only after the awaited rewards.
 */
#include "field/buildings/PreopenLevelFinish.h"

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "loop/level/LevelProgress.h"
#include "tutorial/InteractiveTutorialSystem.h"

namespace Gameplay {

Engine::Task<bool> PreopenLevelFinish::ActivateTask(bool autoActivation) {
    static_cast<void>(autoActivation);
    if (IsOpened()) co_return true;
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("The level exit cannot open without a level");
    if (!level->MinesIsActive(GetTransform().GetPosition())) co_return false;

    // Set before the wait below, so a second request made while the cards or chest show answers
    // true and does not advance the progress twice.
    SetOpened();
    _interactiveTutorialSystem->UnloadLevel();
    _levelProgress->OpenNextLevel();
    co_await OpenCardsAndGiveRewards();
    // The level change destroys this building with its level.
    _levelProgress->LevelComplete();
    co_return true;
}

}  // namespace Gameplay
