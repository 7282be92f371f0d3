/*
 * Takes a level from loading through play to its replacement. Initialize() subscribes to events
 * and starts a coroutine that loads the level and readies the systems over several frames; Tick()
 * runs them while the state is Process; level completion leads to LoadNextLevel(), which tears
 * down and starts the same coroutine again. The firstLoading flag separates set-up done once from
 * work repeated for later levels, and a run counter tells an older coroutine from a newer one.
 */
#include "loop/gameplay/GameplayController.h"

#include <exception>
#include <string>

#include "combat/vfx/VfxController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "field/ecs/ComponentTablesCleaner.h"
#include "field/ecs/EcsController.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/highlight/LevelCellLightningPools.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/input/InputSystem.h"
#include "field/level/Level.h"
#include "field/level/LevelLoader.h"
#include "field/mines/Mine.h"
#include "field/preload/AssetPreloadingSystem.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "framework/core/DebugSystem.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/saves/SaveLoadSystem.h"
#include "loop/sound/SoundPlayer.h"
#include "loop/state/GameStateController.h"
#include "services/analytics/IAnalyticsManager.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "ui/world/GameCanvasPlacementer.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {
constexpr std::string_view FirstStartKey = "FirstStart";
}  // namespace

void GameplayController::Initialize() {
    _levelProgress->OnLevelComplete.Subscribe([this] { LoadNextLevel(); });
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::MainViewShow, this, [this] { _mainUiViewHide = false; });
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::MainViewHide, this, [this] { _mainUiViewHide = true; });
    static_cast<void>(InitializeTask(true));
}

Engine::Task<> GameplayController::InitializeTask(bool firstLoading) {
    try {
        // Callers discard the task, so the error is logged here instead of being lost with it. The
        // log counts levels from one: index 0 reads as level 1.
        co_await RunInitialization(firstLoading);
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError("[GameplayController] - Level " +
                                       std::to_string(_levelLoader->GetCurrentLevel() + 1) +
                                       " could not be initialized: " + error.what());
    }
}

Engine::Task<> GameplayController::RunInitialization(bool firstLoading) {
    // Each run takes the next number and keeps it across its awaits. If a run holding 1 is
    // suspended when another starts, the counter moves to 2, and the two can be told apart.
    const int initialization = ++_initialization;
    _gameStateController->SetLevelInitialized(false);
    // Set before the first await: until the state becomes Process, Tick() returns at once and does
    // not touch a half-loaded level.
    _gameStateController->SetCurrentState(GameplayStateType::Loading);
    _assetLoader->ClearListOfUsedObjects();
    ReportLevelStart(firstLoading);

    Engine::Ref<Level> levelRef = co_await _levelLoader->InitializeTask();
    // The game ended between the exit and the level change: the old level's saves and values must not come back.
    if (firstLoading && LevelProgress::IsLevelChangePending()) ResetLevelValues();
    co_await Engine::NextFrame();

    _levelGrid->Initialize();
    if (firstLoading) _inputSystem->Initialize();
    _cameraScrollingSystem->Initialize();
    _gameCanvasPlacementer->Initialize();
    co_await Engine::NextFrame();

    levelRef->NumberMines();
    if (firstLoading) {
        _saveLoadSystem->Initialize();
        // Saved state is restored at game start alone, once the grid is initialized and the mines
        // are numbered; a level change skips it.
        co_await _saveLoadSystem->LoadRestorePointTask(true);
        if (IsSuperseded(initialization)) co_return;
    }
    co_await _assetPreloadingSystem->PreloadPotentialLevelContent(levelRef.Get());
    if (IsSuperseded(initialization)) co_return;
    _assetLoader->DisposeUnused();
    _ecsController->Initialize();

    // After a level change the state stays Loading for as long as the main view is hidden; the
    // MainViewShow handler clears the flag that ends the wait.
    if (!firstLoading) co_await Engine::WaitWhile([this] { return _mainUiViewHide; });

    _gameStateController->SetCurrentState(GameplayStateType::Process);
    _gameStateController->SetLevelInitialized(true);
    if (firstLoading) _interactiveTutorialSystem->Initialize();
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::LevelLoaded);
}

void GameplayController::ReportLevelStart(bool firstLoading) {
    Engine::Preferences& preferences = Engine::Application::Get().GetPreferences();
    // While the key is absent, level 1 is reported and the key stored. Later game starts report
    // nothing, and a level change reports the number counted from one, so index 3 is sent as 4.
    if (!preferences.HasKey(FirstStartKey)) {
        _analyticsManager->LevelStart(1);
        preferences.SetInt(FirstStartKey, 1);
        return;
    }
    if (!firstLoading) _analyticsManager->LevelStart(_levelLoader->GetCurrentLevel() + 1);
}

void GameplayController::ResetLevelValues() {
    bool cleared = _saveLoadSystem->ClearData();
    _softCurrencySystem->Reset();
    _unitPurchaseSystem->Reset();
    _unitsController->Reset();
    _spawningSystem->Reset();
    if (cleared) LevelProgress::SetLevelChangePending(false);
}

void GameplayController::Tick() {
    if (_gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    _inputSystem->Tick();
    _cameraScrollingSystem->Tick();
    _spawningSystem->Tick();
    if (Level* level = _levelReference->GetValue()) {
        // By index: a factory that opens another changes the list while it ticks.
        const auto& mines = level->GetMines();
        // The size is read on each pass, so a mine appended during the loop is ticked in the same
        // frame. One that no longer exists yields null and is skipped.
        for (size_t index = 0; index < mines.size(); ++index) {
            if (Mine* ticking = mines[index].TryGet()) ticking->Tick();
        }
    }
    _ecsController->Run();
    _soundPlayer->Tick();
}

void GameplayController::LoadNextLevel() {
    _analyticsManager->LevelFinish(true);
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::LoadNextLevel);
    // A lesson never outlives its level, however the level was left: its targets go with it.
    _interactiveTutorialSystem->UnloadLevel();
    // The ECS is disposed while the level is still loaded, and initialized again near the end of
    // the next run.
    _ecsController->Dispose();
    _levelLoader->Unload();
    bool cleared = _saveLoadSystem->ClearData();
    _inputSystem->Reset();
    _softCurrencySystem->Reset();
    _unitPurchaseSystem->Reset();
    _unitsController->Reset();
    _spawningSystem->Reset();
    // Saves that could not be cleared leave the change due, for the next start to finish.
    if (cleared) LevelProgress::SetLevelChangePending(false);
    _componentTablesCleaner->Clear();
    _vfxController->Reset();
    _levelCellLightningPools->ReturnAllToPool();
    // Passing false skips the restore point and the initialization of input, saves and tutorial,
    // and makes the run wait for the main view.
    static_cast<void>(InitializeTask(false));
}

}  // namespace Gameplay
