/*
 * Reads the game mode once, at the start, and in the static mode switches off the bar's whole
 * object; other modes leave it as it was.
 */
#include "ui/world/UnitHealthValue.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/ProgressBar.h"
#include "loop/modes/GameModeController.h"

namespace Gameplay {

void UnitHealthValue::DescribeFields(Engine::Fields<UnitHealthValue>& fields) {
    fields.Add("_progressor", &UnitHealthValue::_progressor);
}

void UnitHealthValue::OnStarted() {
    if (_gameModeController->GetCurrentGameMode() == GameModeType::Static) _progressor->GetObject().SetActive(false);
}

}  // namespace Gameplay
