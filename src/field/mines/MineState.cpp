/*
 * Registers the two template flags, applies the default on creation and announces later changes.
 */
#include "field/mines/MineState.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void MineState::DescribeFields(Engine::Fields<MineState>& fields) {
    fields.Add("_isActive", &MineState::_isActive);
    fields.Add("_automatedByDefault", &MineState::_automatedByDefault);
}

void MineState::OnCreated() {
    // Only ever turns the flag on, so one set earlier is not cleared.
    if (_automatedByDefault) _automated = true;
}

void MineState::SetAutomated(bool automated) {
    _automated = automated;
    OnAutomatedStateChanged.Invoke();
}

}  // namespace Gameplay
