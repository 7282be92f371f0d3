#pragma once

#include "services/analytics/IAnalyticsManager.h"

// The game's level reports, written to the log and handed to the publisher layer's root manager, which opens and
// closes one game for them. Without the publisher layer in the scene a report is an `InvalidOperationError`.
namespace Gameplay {

class TvlSdkAnalyticsHelper final : public IAnalyticsManager {
public:
    void LevelStart(int index) override;
    void LevelFinish(bool hasWon) override;
};

}  // namespace Gameplay
