#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// How long a combat target has left, as the fight goes: the label shows while at least one unit attacks the target,
// and reads nothing while none does (the time left is then not a number, which is never shown).
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class EnemyCombatController;
class UiLayerBridge;

class CombatTimeLeftUpdater final : public Engine::Component {
public:
    // In content: {"type": "CombatTimeLeftUpdater", "_timeLeftText": "Combat/TimeLeft"}
    static void DescribeFields(Engine::Fields<CombatTimeLeftUpdater>& fields);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ProgressChange(float value);
    void VisabilityChange();

    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<EnemyCombatController>> _enemyCombatControllerTable;

    Engine::Ref<Engine::Text> _timeLeftText;
    Engine::Ref<EnemyCombatController> _extractedController;
};

}  // namespace Gameplay
