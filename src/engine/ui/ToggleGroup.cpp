/*
 * Holds its toggles through `Ref`, which can come back null, so each use tests it first; toggles
 * join once and stay in the order of joining.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::DescribeFields(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

Toggle* ToggleGroup::GetActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (Toggle* member = toggle.TryGet(); member && member->IsOn()) return member;
    }
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::find(_toggles, &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Drops entries whose toggle is gone along with the one leaving, so dead references do not
    // pile up.
    std::erase_if(_toggles, [&](const Ref<Toggle>& member) { return member == &toggle || !member; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
    // A copy: the handlers of the toggles turned off may change the group.
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& toggle : toggles) {
        Toggle* member = toggle.TryGet();
        // `on` itself is skipped; its own state is left to the caller.
        if (member && member != &on) member->SetIsOn(false);
    }
}

}  // namespace Engine
