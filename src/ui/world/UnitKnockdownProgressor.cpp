/*
 * Reads the game mode once, at the start, and in the static mode switches off the object of the
 * time text alone. A later change of mode does not bring the text back here.
 */
#include "ui/world/UnitKnockdownProgressor.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "loop/modes/GameModeController.h"

namespace Gameplay {

void UnitKnockdownProgressor::DescribeFields(Engine::Fields<UnitKnockdownProgressor>& fields) {
    fields.Add("_progressor", &UnitKnockdownProgressor::_progressor);
    fields.Add("_timeLeftText", &UnitKnockdownProgressor::_timeLeftText);
}

void UnitKnockdownProgressor::OnStarted() {
    if (_gameModeController->GetCurrentGameMode() == GameModeType::Static) _timeLeftText->GetObject().SetActive(false);
}

}  // namespace Gameplay
