#pragma once

#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// Replaces a conquered object with what its conquest yields, then destroys it. It starts its flow when the object's
// health announces its end, and the level's restore starts it on an object its save says was conquered. The flow
// runs at most once: a second announcement, or a restore asking after the flow ran, ends at once. An error ends the
// flow and leaves the object where it stands, and the flow is not tried again. A subclass is the flow of one kind of
// object; what the object yields is read from its `RewardContent`.
namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Health;
class RewardContent;

class BasePostCombatController : public Engine::Component {
public:
    // The first call runs the flow and ends with it; every later call ends at once.
    Engine::Task<> PostMiningProcessBeginTask();

    // What the object's `RewardContent` says; `InvalidOperationError` when the object has none.
    [[nodiscard]] RewardForKillType GetRewardType() const;
    [[nodiscard]] ChestType GetRewardChestType() const;

protected:
    BasePostCombatController() = default;

    // An object without `Health` is a mistake of its template: `InvalidOperationError`.
    void OnStarted() override;

    virtual Engine::Task<> PostMiningProcessTask() = 0;

private:
    [[nodiscard]] RewardContent& GetRewardContent() const;
    void Unsubscribe();
    void BeginOnDispose();

    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;

    Engine::Ref<Health> _health;
    bool _lock = false;
};

}  // namespace Gameplay
