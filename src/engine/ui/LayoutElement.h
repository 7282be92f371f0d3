#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

// The sizes an element asks of the layout group it is in, written on the element itself; a value below 0 leaves the
// question to the element's other components. An element that ignores layout is not placed by its group at all.
namespace Engine {

template <class T>
class Fields;

class LayoutElement final : public Component, public ILayoutElement {
public:
    static void DescribeFields(Fields<LayoutElement>& fields);
    // Above what other layout elements (groups, text) say.
    static constexpr int DefaultPriority = 1;

    [[nodiscard]] bool IsIgnoringLayout() const { return _ignoreLayout; }
    void SetIgnoringLayout(bool ignore);
    void SetMinSize(glm::vec2 size);
    void SetPreferredSize(glm::vec2 size);
    void SetFlexibleSize(glm::vec2 share);
    void SetLayoutPriority(int priority);

    [[nodiscard]] LayoutSizes GetLayoutSizes(RectAxis axis) const override;
    [[nodiscard]] int GetLayoutPriority() const override { return _priority; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MarkChanged();

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _priority = DefaultPriority;
};

}  // namespace Engine
