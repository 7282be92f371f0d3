/*
 * Stores as an integer the mode that `GetCurrentGameMode` returns without reading it back.
 */
#include "loop/modes/GameModeController.h"

#include "framework/resources/ResourcesSystem.h"

namespace Gameplay {

void GameModeController::Initialize() {
    _resourcesSystem->GetInt().Set(Brennic::ResourceType::GameMode, static_cast<int>(GameModeType::Static));
}

}  // namespace Gameplay
