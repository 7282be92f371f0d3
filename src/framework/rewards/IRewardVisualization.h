#pragma once

#include "engine/tasks/Task.h"

// What plays while a reward is given: the rewards system awaits `Invoke()` after it has paid, and only then calls
// the caller's completion. The rewards system keeps the visualization alive until its task ends.
namespace Brennic {

class IRewardVisualization {
public:
    virtual ~IRewardVisualization() = default;

    // Ends when the animation has finished.
    [[nodiscard]] virtual Engine::Task<> Invoke() = 0;
};

}  // namespace Brennic
