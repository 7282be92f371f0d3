/*
 * Logs each level report, then forwards it to the root manager, looked up afresh every time.
 */
#include "services/analytics/TvlSdkAnalyticsHelper.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "services/bramblet/TVManager.h"

namespace Gameplay {

namespace {
// Levels have no score here, so every finish reports this fixed value.
constexpr float NoScore = 0;

Tarvell::Bramblet::TVManager& GetRoot() {
    Tarvell::Bramblet::TVManager* root = Tarvell::Bramblet::TVManager::GetInstance();
    if (!root) throw Engine::InvalidOperationError("[Analytics] The publisher layer is not in the scene");
    return *root;
}
}  // namespace

void TvlSdkAnalyticsHelper::LevelStart(int index) {
    // Logged first, so the line is written even when the root lookup throws.
    Engine::Log::Info("[Analytics]LevelStart {}", index);
    GetRoot().OnGameStarted(index);
}

void TvlSdkAnalyticsHelper::LevelFinish(bool hasWon) {
    Engine::Log::Info("[Analytics]LevelFinish {}", hasWon ? "True" : "False");
    GetRoot().OnGameFinished(hasWon, NoScore);
}

}  // namespace Gameplay
