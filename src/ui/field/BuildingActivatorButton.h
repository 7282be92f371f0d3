#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// The open button over an opened building. A press asks the building its widget set follows to open and waits for
// the answer; presses meanwhile are ignored. When the building answers that a factory below it is not working yet,
// the button announces `ThereAreInactiveMines` (whose popup explains it) and can be pressed again. A set that follows
// nothing, or an object that cannot be opened, leaves the press without effect. An error of the opening is logged
// as the opening's, and the button can be pressed again.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Engine {
class Button;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class BuildingOpeningCard;
class UiLayerBridge;

class BuildingActivatorButton final : public Engine::Component {
public:
    // In content: {"type": "BuildingActivatorButton", "_button": "Activate"}
    static void DescribeFields(Engine::Fields<BuildingActivatorButton>& fields);

    // The button's object, which the tutorial points at.
    [[nodiscard]] Engine::SceneObject& GetButtonObject() const;

    void Activate();

protected:
    void OnStarted() override;

private:
    Engine::Task<> ActivationTask();
    // Asks the building of the set to open; true when it opened, or when there was nothing to ask.
    Engine::Task<bool> AskBuildingTask();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;

    Engine::Ref<Engine::Button> _button;
    bool _lock = false;
};

}  // namespace Gameplay
