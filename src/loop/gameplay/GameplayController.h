#pragma once

#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// The life of a level. `Initialize` starts the first level's initialization; every frame `Tick` drives, only in
// `Process`, the input, the camera, spawning, the factories and the entity systems, in that order; the level's
// completion destroys it with everything on it, resets the services of the level and initializes the next one in the
// same scene, while all services, pools, values, cards and chests live on. An error that ends an initialization is
// logged with the level's number, and the game then stays in `Loading`.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

namespace Tutorial {
class InteractiveTutorialSystem;
}

class AssetPreloadingSystem;
class CameraScrollingSystem;
class ComponentTablesCleaner;
class EcsController;
class GameCanvasPlacementer;
class GameStateController;
class IAnalyticsManager;
class InputSystem;
class LevelCellLightningPools;
class LevelGrid;
class LevelLoader;
class LevelProgress;
class LevelReference;
class SaveLoadSystem;
class SoftCurrencySystem;
class SoundPlayer;
class SpawningSystem;
class UnitPurchaseSystem;
class UnitsController;
class VfxController;

class GameplayController final : public Engine::IInitializable, public Engine::ITickable {
public:
    void Initialize() override;
    void Tick() override;

    // Initializes the current level; the first one (`firstLoading`) also brings up the input.
    Engine::Task<> InitializeTask(bool firstLoading);
    // The change to the level now current, on its completion.
    void LoadNextLevel();

private:
    Engine::Task<> RunInitialization(bool firstLoading);
    void ReportLevelStart(bool firstLoading);
    // The level-wide values a level change resets, and the level's saves cleared.
    void ResetLevelValues();
    // A later initialization has begun (the first load's restore fell back to a level change): this one stops.
    [[nodiscard]] bool IsSuperseded(int initialization) const { return initialization != _initialization; }

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<EcsController> _ecsController;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<SaveLoadSystem> _saveLoadSystem;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelLoader> _levelLoader;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;
    Engine::Inject<GameCanvasPlacementer> _gameCanvasPlacementer;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<UnitPurchaseSystem> _unitPurchaseSystem;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<AssetPreloadingSystem> _assetPreloadingSystem;
    Engine::Inject<ComponentTablesCleaner> _componentTablesCleaner;
    Engine::Inject<VfxController> _vfxController;
    Engine::Inject<LevelCellLightningPools> _levelCellLightningPools;
    Engine::Inject<SoundPlayer> _soundPlayer;
    Engine::Inject<IAnalyticsManager> _analyticsManager;
    Engine::Inject<Tutorial::InteractiveTutorialSystem> _interactiveTutorialSystem;

    bool _mainUiViewHide = false;
    int _initialization = 0;  // the number of the latest initialization begun
};

}  // namespace Gameplay
