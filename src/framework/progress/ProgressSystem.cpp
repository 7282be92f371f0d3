/*
 * Moves the player's level and experience through two private setters. Each compares the new value
 * with the stored one, writes it, then notifies, the local event first and the global one second.
 * The public calls that change something work out a value and hand it to a setter. A change of
 * experience can lead on into the level-up loop, which calls both setters again, and
 * _openingLevelsByXP keeps those calls from starting a second loop inside the first.
 */
#include "framework/progress/ProgressSystem.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/SaturatingInt.h"
#include "framework/settings/ProgressSettings.h"

namespace Brennic {

namespace {

// Turns missing settings into an exception, so that callers can use the reference without a null
// check.
const ProgressSettings& GetSettings() {
    const ProgressSettings* settings = ProgressSettings::GetInstance();
    if (!settings)
        throw Engine::InvalidOperationError(
            "[ProgressSystem] - The progress settings (Settings/ProgressSettings) are missing");
    return *settings;
}

}  // namespace

int ProgressSystem::GetCurrentProgressLevel() const {
    return _resourcesSystem->GetInt().Get(ResourceType::ProgressLevel);
}

int ProgressSystem::GetCurrentXP() const {
    CheckXPUsage();
    return _resourcesSystem->GetInt().Get(ResourceType::Xp);
}

void ProgressSystem::OpenNextLevel() {
    SetCurrentProgressLevel(AddSaturated(GetCurrentProgressLevel(), 1));
}

void ProgressSystem::OpenLevel(int index) {
    SetCurrentProgressLevel(index);
}

void ProgressSystem::UnlockAllLevels() {
    SetCurrentProgressLevel(AllLevelsUnlocked);
}

void ProgressSystem::ResetProgress() {
    SetCurrentProgressLevel(0);
    // Asking useXP first keeps a game without experience from writing CheckXPUsage's error line at
    // each reset.
    if (GetSettings().useXP) SetCurrentXP(0);
}

void ProgressSystem::AddXP(int count) {
    SetCurrentXP(AddSaturated(GetCurrentXP(), count));
}

bool ProgressSystem::FeatureIsUnlocked(GameFeatureType feature) const {
    const GameFeatureSetting* setting = GetSettings().GetFeatureSetting(feature);
    if (!setting)
        throw Engine::InvalidOperationError(
            fmt::format("Не найдено фичи типа {} в настройках {}!", DescribeMember(feature), "ProgressSettings"));
    // Reaching the level is enough: a feature that requires level 3 is open at 3 and above.
    return GetCurrentProgressLevel() >= setting->progressLevelRequired;
}

void ProgressSystem::SetCurrentProgressLevel(int level) {
    if (level == GetCurrentProgressLevel()) return;
    _resourcesSystem->GetInt().Set(ResourceType::ProgressLevel, level);
    OnProgressLevelChanged.Invoke(GetCurrentProgressLevel());
    _globalEventsSystem->Invoke(GlobalEventType::ProgressLevelChanged);
}

void ProgressSystem::SetCurrentXP(int value) {
    CheckXPUsage();
    ResourcesIntController& values = _resourcesSystem->GetInt();
    if (value == values.Get(ResourceType::Xp)) return;
    values.Set(ResourceType::Xp, value);
    OnXPChanged.Invoke(values.Get(ResourceType::Xp));
    _globalEventsSystem->Invoke(GlobalEventType::XPChanged);
    // While the loop runs, a change made here starts no other loop; the next pass reads the
    // experience afresh.
    if (GetSettings().openLevelsWithXP && !_openingLevelsByXP) OpenLevelsByXP();
}

void ProgressSystem::CheckXPUsage() const {
    if (GetSettings().useXP) return;
    Engine::Log::Error(
        "[ProgressSystem] - В настройках системы прогресса отключено использование XP, но произошел запрос на "
        "использование его или связанных с ним настроек! Включите использование XP, либо не используйте его в коде!");
}

void ProgressSystem::OpenLevelsByXP() {
    _openingLevelsByXP = true;
    try {
        const ProgressSettings& settings = GetSettings();
        int level = GetCurrentProgressLevel();
        // The row at index `level` holds the requirement for leaving that level. With 3 rows,
        // levels 0 to 2 can rise and level 3 ends the loop.
        while (level >= 0 && static_cast<size_t>(level) < settings.levelSettings.size()) {
            int required = settings.levelSettings[static_cast<size_t>(level)].xpRequired;
            int xp = GetCurrentXP();
            if (xp < required) break;
            // Paid before the level moves, so level subscribers see what is left. With
            // requirements 100 and 120, 250 experience becomes 150 at level 1 and 30 at level 2.
            // Without clearing, the full 250 is held against each requirement.
            if (settings.clearXPAfterEachLevel) SetCurrentXP(SubtractSaturated(xp, required));
            SetCurrentProgressLevel(AddSaturated(level, 1));
            // Only a level that really advanced goes on: a refused change or a subscriber that moved the level back
            // would otherwise meet the same requirement for ever.
            int reached = GetCurrentProgressLevel();
            if (reached <= level) break;
            // A subscriber may have moved the level further than one step, so the loop goes on
            // from where it now stands.
            level = reached;
        }
    } catch (...) {
        // Subscribers and settings can throw; a flag left set would stop later experience from
        // opening levels.
        _openingLevelsByXP = false;
        throw;
    }
    _openingLevelsByXP = false;
}

}  // namespace Brennic
