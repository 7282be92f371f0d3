#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A combat target's health bar: hidden while the target is whole, showing what is left once it has lost any. Until
// the level has announced that it is loaded (a restore sets health then) the bar follows every change at once; from
// then on, since combat changes health every frame, it follows at most once a second of changes.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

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

class EnemyCombatController;
class UiLayerBridge;

class CombatProgressor final : public Engine::Component {
public:
    // In content: {"type": "CombatProgressor", "_progressor": "Combat/Health"}
    static void DescribeFields(Engine::Fields<CombatProgressor>& fields);

    static constexpr float UPDATE_INTERVAL = 1.0f;  // seconds of game time

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void LevelLoaded() { _notLoaded = false; }
    void ProgressChange(float value);
    void UpdateBar();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<EnemyCombatController>> _enemyCombatControllerTable;

    Engine::Ref<Engine::ProgressBar> _progressor;
    Engine::Ref<EnemyCombatController> _extractedController;
    float _timer = 0;
    bool _notLoaded = false;
    bool _subscribed = false;
};

}  // namespace Gameplay
