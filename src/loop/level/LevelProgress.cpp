/*
 * Turns the framework's stored progress level into a level number to show and a template index to
 * play, and moves between levels. Listeners hear of changes through two events. The mark for a due
 * level change is kept in the preferences, so it outlives the run.
 */
#include "loop/level/LevelProgress.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/storage/Preferences.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/SaturatingInt.h"
#include "loop/level/LevelsList.h"

namespace Gameplay {

namespace {
// The key's presence is the mark; its stored value is not read.
constexpr std::string_view LevelChangePendingKey = "LevelChangePending";
}  // namespace

int LevelProgress::GetCurrentLevelIndex() const {
    // Saturated, so the largest int stays as it is instead of overflowing.
    return Brennic::AddSaturated(_progressSystem->GetCurrentProgressLevel(), 1);
}

int LevelProgress::GetCurrentLevel() const {
    return KeepInsideList(_progressSystem->GetCurrentProgressLevel());
}

void LevelProgress::OpenNextLevel() {
    // Read first: an empty list throws before anything is marked, and listeners cannot change
    // which level opens. With three templates, progress 1 announces 2 and opens 2; progress 2
    // announces 3 and opens nothing.
    int current = GetCurrentLevel();
    SetLevelChangePending(true);
    OnActivateLevelFinish.Invoke(GetCurrentLevelIndex());
    if (current + 1 < GetLevelsCount()) _progressSystem->OpenLevel(current + 1);
}

bool LevelProgress::IsLevelChangePending() {
    return Engine::Application::Get().GetPreferences().HasKey(LevelChangePendingKey);
}

void LevelProgress::SetLevelChangePending(bool pending) {
    Engine::Preferences& preferences = Engine::Application::Get().GetPreferences();
    if (pending)
        preferences.SetInt(LevelChangePendingKey, 1);
    else if (preferences.HasKey(LevelChangePendingKey))
        preferences.DeleteKey(LevelChangePendingKey);
}

void LevelProgress::LevelComplete() {
    OnLevelComplete.Invoke();
}

void LevelProgress::LoadLevel(int index) {
    _progressSystem->OpenLevel(KeepInsideList(index));
    OnLevelComplete.Invoke();
}

int LevelProgress::GetLevelsCount() const {
    int count = static_cast<int>(_levelsList->levels.size());
    if (count == 0)
        throw Engine::InvalidOperationError("[LevelProgress] - Settings/LevelsList names no level templates");
    return count;
}

int LevelProgress::KeepInsideList(int index) const {
    // The count is at least 1 here, so the upper bound is never below 0, as `std::clamp` requires.
    // With three templates, 5 becomes 2 and -1 becomes 0.
    return std::clamp(index, 0, GetLevelsCount() - 1);
}

}  // namespace Gameplay
