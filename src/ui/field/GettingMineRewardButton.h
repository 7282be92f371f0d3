#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// A factory's collect button. It shows while a manual factory's finished cycle waits to be collected, and never on an
// automated factory; it looks again whenever the factory finishes a cycle or changes state. Each time it finds the
// button to show it announces `RewardForMineGenerated`. A press pays the waiting cycle once, with the coins setting
// off from `_targetForReward`, hides the button, and one frame later announces `RewardFromMineReceived`; a press when
// no cycle waits pays nothing.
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

class Mine;
class UiLayerBridge;

class GettingMineRewardButton final : public Engine::Component {
public:
    // In content: {"type": "GettingMineRewardButton", "_button": "Collect", "_targetForReward": "Collect/Icon"}
    static void DescribeFields(Engine::Fields<GettingMineRewardButton>& fields);

    // The button's object, which the tutorial points at.
    [[nodiscard]] Engine::SceneObject& GetButtonObject() const;

    void Click();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ChangeState();
    [[nodiscard]] bool IsRewardWaiting();
    Engine::Task<> AnnounceReceivedTask();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _targetForReward;
    Engine::Ref<Mine> _mine;
};

}  // namespace Gameplay
