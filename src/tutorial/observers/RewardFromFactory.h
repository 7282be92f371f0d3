#pragma once

#include "engine/core/Ref.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// A finished cycle: when a factory waits to be collected, its collect button is tagged "RewardFromFactoryButton"
// (once the main view is free) and the lesson asked for.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class LevelGrid;
class Mine;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class RewardFromFactory final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "RewardFromFactory"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask(Engine::Ref<Engine::SceneObject> mine);

    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
