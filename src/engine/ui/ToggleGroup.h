#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Makes its toggles exclusive: at most one is on. With switching off allowed, all may be off; without it, a click
// on the one that is on leaves it on.
namespace Engine {

class Toggle;
template <class T>
class Fields;

class ToggleGroup final : public Component {
public:
    static void DescribeFields(Fields<ToggleGroup>& fields);

    [[nodiscard]] bool IsSwitchOffAllowed() const { return _allowSwitchOff; }
    void SetSwitchOffAllowed(bool allowed) { _allowSwitchOff = allowed; }
    // The first of its active toggles that is on; null when none is.
    [[nodiscard]] Toggle* GetActiveToggle() const;

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle of the group off.
    void TurnOthersOff(const Toggle& on);

    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Engine
