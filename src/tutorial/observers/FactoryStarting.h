#pragma once

#include "engine/core/Ref.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// An opened factory: when a factory opens, the open button of the first opened factory not yet working is tagged
// "FactoryActivateButton" (once its widget set exists and the main view is free) and the lesson asked for. A factory
// or level that goes meanwhile ends the wait with nothing tagged.
namespace Gameplay {
class LevelGrid;
}

namespace Gameplay::Tutorial {

class FactoryStarting final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "FactoryStarting"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask(Engine::Ref<Engine::SceneObject> mine);

    Engine::Inject<LevelGrid> _levelGrid;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
