/*
 * Checks how a label's text becomes glyph geometry: how much is drawn and where, which size best
 * fit settles on, and what width it asks a layout for. Tests build a label under an overlay canvas
 * and run a frame before reading the canvas's draw list or the label's drawn size. Layout sizes
 * are read straight after a text change, with no frame between.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/render/DrawLists2D.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

class TextTests : public UiTest {
protected:
    Text& MakeText(SceneObject& parent, const std::string& text, glm::vec2 corner, glm::vec2 size) {
        Text& label = MakeBox(parent, "Label", corner, size).GetObject().AddComponent<Text>();
        label.SetText(text);
        return label;
    }

    // The vertices textured with a glyph page.
    static size_t CountGlyphVertices(const DrawList2D& list) {
        size_t count = 0;
        for (auto& command : list.commands) {
            // Adds up indices, not distinct vertices, so a glyph quad of two triangles counts six.
            // Commands without a page are left out.
            if (command.page) count += command.indexCount;
        }
        return count;
    }
};

TEST_F(TextTests, ALabelDrawsOutlinedGlyphsInsideItsRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeText(canvas.GetObject(), "999.99 AA", {100, 300}, {400, 100});
    Frame();
    const DrawList2D& list = canvas.GetDrawList();
    // Two layers (outline, then fill) of eight visible glyphs, two triangles each.
    EXPECT_EQ(CountGlyphVertices(list), 2u * 8u * 6u);
    // The rectangle spans 100 to 500 by 300 to 400; the limits leave 5 units around it.
    for (auto& vertex : list.vertices) {
        EXPECT_GE(vertex.position.x, 95);
        EXPECT_LE(vertex.position.x, 505);
        EXPECT_GE(vertex.position.y, 295);
        EXPECT_LE(vertex.position.y, 405);
    }
}

TEST_F(TextTests, ChangingTheTextRedrawsAndBestFitShrinksItNoFurtherThanTheMinimum) {
    Canvas& canvas = MakeCanvas("Canvas");
    Text& label = MakeText(canvas.GetObject(), "Buy", {0, 0}, {400, 120});
    TextStyle style;
    style.fontSize = 72;
    style.bestFit = true;
    style.maxFontSize = 72;
    style.minFontSize = 28;
    // With wrapping off the text stays on one line, so a long one can fit only by shrinking.
    style.wrap = false;
    label.SetStyle(style);
    Frame();
    EXPECT_FLOAT_EQ(label.GetDrawnFontSize(), 72);
    uint64_t version = canvas.GetDrawList().version;

    label.SetText("999.99 AA and more");
    Frame();
    EXPECT_NE(canvas.GetDrawList().version, version);
    EXPECT_LT(label.GetDrawnFontSize(), 72);
    EXPECT_GE(label.GetDrawnFontSize(), 28);

    label.SetText("A text far too long to fit this small button at any readable size at all");
    Frame();
    EXPECT_FLOAT_EQ(label.GetDrawnFontSize(), 28) << "readable text is never made smaller than the minimum";
    EXPECT_FALSE(label.Fits());
}

TEST_F(TextTests, AnEmptyLabelDrawsNothingAndAskedForItsSizeGivesItsOneLineWidth) {
    Canvas& canvas = MakeCanvas("Canvas");
    Text& label = MakeText(canvas.GetObject(), "", {0, 0}, {300, 80});
    Frame();
    EXPECT_EQ(CountGlyphVertices(canvas.GetDrawList()), 0u);
    label.SetText("Zone 3");
    // The longer text begins with the same words, so its width must be greater whatever the font;
    // no exact width is fixed here.
    float narrow = label.GetLayoutSizes(RectAxis::Horizontal).preferred;
    label.SetText("Zone 3 of the road");
    EXPECT_GT(label.GetLayoutSizes(RectAxis::Horizontal).preferred, narrow);
}

}  // namespace
}  // namespace Engine
