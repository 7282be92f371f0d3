#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

// A label: UTF-8 text in the game's font, white with an ink outline by default, laid out in its rectangle (aligned,
// wrapped at spaces, and with best fit shrunk or grown between a minimum and a maximum size so that it fits). It lays
// itself out again only when its text, its rectangle, its style or its canvas's scale changed. As a layout element
// it asks for the size of its text on one line.
namespace Engine {

template <class T>
class Fields;

class Text final : public Graphic, public ILayoutElement {
public:
    static void DescribeFields(Fields<Text>& fields);

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    [[nodiscard]] const TextStyle& GetStyle() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    [[nodiscard]] const glm::vec4& GetOutlineColour() const { return _outlineColour; }
    void SetOutlineColour(const glm::vec4& colour);

    // The size the text was drawn at last (after best fit), and whether it fitted its rectangle.
    [[nodiscard]] float GetDrawnFontSize() const { return _layout.GetFontSize(); }
    [[nodiscard]] bool Fits() const { return _layout.Fits(); }

    void Populate(DrawList2D& list, const Rect& rect) override;
    [[nodiscard]] LayoutSizes GetLayoutSizes(RectAxis axis) const override;

private:
    void LayOut(const Rect& rect, float scale);
    [[nodiscard]] float GetCanvasScale() const;

    std::string _text;
    TextStyle _style;
    glm::vec4 _outlineColour = TextLayout::DefaultOutlineColour;
    TextLayout _layout;
    Rect _laidOutRect;
    float _laidOutScale = 0;
    bool _layoutDirty = true;
};

}  // namespace Engine
