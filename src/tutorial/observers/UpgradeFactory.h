#pragma once

#include "engine/core/Ref.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// The first upgrade: after coins were collected from a factory, it waits until the coins buy at least one tier of the
// first working factory, then (the main view free) tags its upgrade button "UpgradeFactoryButton" and asks for the
// lesson. A player who upgrades meanwhile has found it alone: the lesson counts as shown.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class Entity;
class LevelGrid;
class Mine;
class MineImprovementCostCalculator;
class SpecialResource;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class UpgradeFactory final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "UpgradeFactory"; }
    void Unsubscribe() override;

    void Checking();
    void MineUpgraded();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask(Engine::Ref<Engine::SceneObject> mine, Engine::CancellationToken token);
    void Process(Engine::SceneObject& mine);

    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<MineImprovementCostCalculator> _mineImprovementCostCalculator;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    bool _subscribed = false;
    Engine::CancellationSource _cts;
};

}  // namespace Gameplay::Tutorial
