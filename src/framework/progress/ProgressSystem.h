#pragma once

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "framework/progress/GameFeatureType.h"

// The player's progress: the progress level (a 0-based counter, the ProgressLevel value) and, when the settings
// use it, experience (the Xp value) that opens levels as its thresholds are met. It holds no value of its own:
// both live in the registry, so a read before they registered answers 0 and a change then is refused by the
// registry (the events are still raised, with the unchanged value read back).
//
// A level change that changes nothing raises nothing; otherwise `OnProgressLevelChanged` hears the level read back
// and then the global event ProgressLevelChanged is raised; experience alike with `OnXPChanged` and XPChanged.
// With `openLevelsWithXP`, each change of experience (other than one made by the level-up itself) opens every level
// whose requirement is met, in turn, consuming each requirement once when `clearXPAfterEachLevel` is set.
// Any use of experience while `useXP` is off writes an error line and then goes on as usual.
// Settings/ProgressSettings must exist for experience, features and ResetProgress; without it those calls fail
// with `InvalidOperationError`.
namespace Brennic {

class GlobalEventsSystem;
class ResourcesSystem;

class ProgressSystem {
public:
    static constexpr int AllLevelsUnlocked = 999;

    [[nodiscard]] int GetCurrentProgressLevel() const;
    [[nodiscard]] int GetCurrentXP() const;

    void OpenNextLevel();
    void OpenLevel(int index);
    void UnlockAllLevels();
    // Level 0, and experience 0 when experience is used.
    void ResetProgress();
    void AddXP(int count);

    // Whether the progress level has reached the feature's required level. A feature without a row fails with
    // `InvalidOperationError`, after the settings' own error line.
    [[nodiscard]] bool FeatureIsUnlocked(GameFeatureType feature) const;

    Engine::Event<int> OnProgressLevelChanged;
    Engine::Event<int> OnXPChanged;

private:
    void SetCurrentProgressLevel(int level);
    void SetCurrentXP(int value);
    // The error line when experience is off; nothing else.
    void CheckXPUsage() const;
    void OpenLevelsByXP();

    Engine::Inject<GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<ResourcesSystem> _resourcesSystem;
    bool _openingLevelsByXP = false;
};

}  // namespace Brennic
