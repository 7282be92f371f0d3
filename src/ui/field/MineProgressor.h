#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A factory's cycle on a bar: every frame the bar shows how much of the running cycle is done, full while a finished
// cycle waits to be collected. It follows the cycle as it runs, without easing.
namespace Engine {
class ProgressBar;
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

class MineProgressor final : public Engine::Component {
public:
    // In content: {"type": "MineProgressor", "_progressor": "Cycle"}
    static void DescribeFields(Engine::Fields<MineProgressor>& fields);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;

    Engine::Ref<Engine::ProgressBar> _progressor;
    Engine::Ref<Mine> _mine;
};

}  // namespace Gameplay
