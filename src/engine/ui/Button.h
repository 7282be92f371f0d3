#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

// A control that does something when clicked: pressed and released over itself while usable, and not when the press
// became a drag (of the scroll view it sits in).
namespace Engine {

template <class T>
class Fields;

class Button final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(Fields<Button>& fields);

    void OnPointerClick(PointerEventData& data) override;

    Event<> OnClick;
};

}  // namespace Engine
