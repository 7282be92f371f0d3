/*
 * Holds an on/off state and keeps a checkmark and a group in step with it. Clicks and both setters
 * end in `Apply`, which stores the state, shows it, turns the group's others off and then raises
 * the event. The toggle is registered with its group only while active.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::DescribeFields(Fields<Toggle>& fields) {
    DescribeSelectableFields(fields);
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("group", &Toggle::_group);
    fields.Add("checkmark", &Toggle::_checkmark);
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // An inactive toggle is not registered; `OnActivated` will do that later.
    if (ToggleGroup* old = _group.TryGet(); old && IsActiveAndEnabled()) old->Unregister(*this);
    _group.Reset(group);
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->TurnOthersOff(*this);
    }
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    _checkmark.Reset(checkmark);
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (!IsInteractableInHierarchy()) return;
    ToggleGroup* group = _group.TryGet();
    // The group wants one to stay on. Only clicks are held back here, not the setters.
    if (_isOn && group && !group->IsSwitchOffAllowed()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnActivated() {
    Selectable::OnActivated();
    if (ToggleGroup* group = _group.TryGet()) {
        group->Register(*this);
        if (_isOn) group->TurnOthersOff(*this);
    }
    // `_isOn` can be filled in as a field without passing through `Apply`, so the checkmark is
    // matched here.
    ShowCheckmark();
}

void Toggle::OnDeactivated() {
    Selectable::OnDeactivated();
    if (ToggleGroup* group = _group.TryGet()) group->Unregister(*this);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowCheckmark();
    if (ToggleGroup* group = _group.TryGet(); group && on) group->TurnOthersOff(*this);
    // Comes last, so listeners find the state, the checkmark and the group already updated.
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = _checkmark.TryGet()) checkmark->SetEnabled(_isOn);
}

}  // namespace Engine
