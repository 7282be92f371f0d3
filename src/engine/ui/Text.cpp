/*
 * Keeps a text, its style and a cached layout in step, and draws them into a draw list. The
 * setters that can change the shape of the text set `_layoutDirty`; the next `Populate` goes
 * through `LayOut`, which redoes the layout if that flag, the rectangle or the scale calls for it,
 * and then appends the glyphs. `GetLayoutSizes` works apart from this cache.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"

namespace Engine {

void TextStyle::DescribeFields(Fields<TextStyle>& fields) {
    fields.Add("fontSize", &TextStyle::fontSize);
    fields.Add("bestFit", &TextStyle::bestFit);
    fields.Add("minFontSize", &TextStyle::minFontSize);
    fields.Add("maxFontSize", &TextStyle::maxFontSize);
    fields.Add("alignment", &TextStyle::alignment);
    fields.Add("wrap", &TextStyle::wrap);
    fields.Add("lineSpacing", &TextStyle::lineSpacing);
    fields.Add("overflow", &TextStyle::overflow);
    fields.Add("outline", &TextStyle::outline);
}

void Text::DescribeFields(Fields<Text>& fields) {
    DescribeGraphicFields(fields);
    fields.Add("text", &Text::_text);
    fields.Add("outlineColour", &Text::_outlineColour);
    fields.Add("style", &Text::_style);
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = std::string(text);
    _layoutDirty = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    _layoutDirty = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Changes a copy and hands it to `SetStyle`, so that the dirty flags are set in one place.
void Text::SetFontSize(float size) {
    TextStyle style = _style;
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetAlignment(Alignment alignment) {
    TextStyle style = _style;
    style.alignment = alignment;
    SetStyle(style);
}

void Text::SetOutlineColour(const glm::vec4& colour) {
    _outlineColour = colour;
    // Colours go in when the glyphs are appended, so the layout stays valid.
    SetVerticesDirty();
}

float Text::GetCanvasScale() const {
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->GetScaleFactor() : 1;
    // Falls back to 1 without a canvas or with a scale of zero or less, as the layout divides by
    // it.
    return scale > 0 ? scale : 1;
}

void Text::LayOut(const Rect& rect, float scale) {
    if (!_layoutDirty && rect.position == _laidOutRect.position && rect.size == _laidOutRect.size &&
        scale == _laidOutScale)
        return;
    _layout.Layout(_text, rect, _style, scale);
    _laidOutRect = rect;
    _laidOutScale = scale;
    _layoutDirty = false;
}

void Text::Populate(DrawList2D& list, const Rect& rect) {
    if (_text.empty()) return;
    LayOut(rect, GetCanvasScale());
    MeshWriter writer(list);
    _layout.Append(writer, PackColour(GetColour()), PackColour(_outlineColour));
}

LayoutSizes Text::GetLayoutSizes(RectAxis axis) const {
    // The size of the text on one line, at its own font size, measured on a copy so that drawing keeps its layout.
    TextLayout measure;
    TextStyle style = _style;
    style.wrap = false;
    style.bestFit = false;
    // With wrapping off, only line breaks in the text split it, so the huge rectangle has no
    // effect on the size measured.
    measure.Layout(_text, Rect{{0, 0}, {100000, 100000}}, style, GetCanvasScale());
    glm::vec2 size = measure.GetSize();
    float preferred = axis == RectAxis::Horizontal ? size.x : size.y;
    return {.min = -1, .preferred = preferred, .flexible = -1};
}

}  // namespace Engine
