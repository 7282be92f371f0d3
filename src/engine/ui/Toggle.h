#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

// A control that is on or off: a click flips it, its checkmark graphic shows while it is on, and `OnValueChanged`
// tells the new state. In a group, turning one on turns the others off; a group that allows no switching off keeps
// its last one on against clicks.
namespace Engine {

class Graphic;
class ToggleGroup;
template <class T>
class Fields;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(Fields<Toggle>& fields);

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Changes the state (and the others of the group) without raising `OnValueChanged` here.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] ToggleGroup* GetGroup() const { return _group.TryGet(); }
    void SetGroup(ToggleGroup* group);
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(PointerEventData& data) override;

    Event<bool> OnValueChanged;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Apply(bool on, bool notify);
    void ShowCheckmark();

    Ref<Graphic> _checkmark;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

}  // namespace Engine
