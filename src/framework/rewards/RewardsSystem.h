#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "framework/rewards/RewardConfiguration.h"
#include "framework/rewards/RewardStruct.h"

// Gives rewards: each reward's amount is added to the persistent value that its kind maps to in
// RewardsSystemSettings (Settings/RewardsSystemSettings), through the registry's controller of that value's kind
// (int, float or big integer; the amount text is read as that kind). Then the visualization, when given, is
// awaited, and then `onComplete` is called.
//
// `GiveReward` returns at once; everything is paid before it returns, in list order, and calls of several
// `GiveReward` pay in call order. What cannot be paid is reported and skipped: a kind without a row, a value that
// never registered or is of another kind (a trace line), a negative amount (the value's error line). An amount that
// is not a number of the value's kind ends the sequence there, with an error line: later rewards of the list, the
// visualization and `onComplete` are skipped, and the failure does not reach the caller. An empty list writes an
// error line and never calls `onComplete`.
namespace Brennic {

class IRewardVisualization;
class ResourcesSystem;

class RewardsSystem {
public:
    using Completion = std::function<void()>;

    void GiveReward(std::vector<RewardStruct> rewards, Completion onComplete = {},
                    std::shared_ptr<IRewardVisualization> visualization = {});
    void GiveReward(const RewardStruct& reward, Completion onComplete = {},
                    std::shared_ptr<IRewardVisualization> visualization = {});
    void GiveReward(const RewardConfiguration& configuration, Completion onComplete = {},
                    std::shared_ptr<IRewardVisualization> visualization = {});

private:
    // Pays before its first wait, so that only the visualization and the completion come later; after that it
    // touches no service, as the container may be gone by then.
    static Engine::Task<> RunRewardSequence(ResourcesSystem* resources, std::vector<RewardStruct> rewards,
                                            Completion onComplete, std::shared_ptr<IRewardVisualization> visualization);
    static void AddReward(ResourcesSystem& resources, const RewardStruct& reward);

    Engine::Inject<ResourcesSystem> _resourcesSystem;
};

}  // namespace Brennic
