#pragma once

// How the game reports its levels: a level's start by its 1-based number, and its finish.
namespace Gameplay {

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual void LevelStart(int index) = 0;
    virtual void LevelFinish(bool hasWon) = 0;
};

}  // namespace Gameplay
