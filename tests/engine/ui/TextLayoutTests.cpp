/*
 * Checks how text is broken into lines, placed, sized to fit and turned into triangles. Nearly all
 * tests call Layout with a text, rectangle, style and scale and then read lines, bounds, Fits() or
 * the font size from the same TextLayout; some go on to Append and look at the vertices. Each
 * Layout replaces the previous result, so values have to be read before the next call. Expected
 * sizes are measured through the layout itself, which keeps the tests free of the font's exact
 * widths.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/TextLayout.h"
#include "support/fixtures/TestApplication.h"

namespace {

using Engine::Alignment;
using Engine::Rect;
using Engine::TextStyle;

class TextLayoutTest : public testing::Test {
protected:
    // Returns the text of each line as its glyphs' codepoints, so that breaks can be compared as
    // plain strings. The layout stays in _layout for further checks such as Fits().
    std::vector<std::u32string> LayOut(std::string_view text, const Rect& rect, const TextStyle& style,
                                       float scale = 1) {
        _layout.Layout(text, rect, style, scale);
        std::vector<std::u32string> lines;
        for (const auto& line : _layout.GetLines()) {
            std::u32string characters;
            // A line only names a range within the glyphs shared by all lines.
            for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
                characters += _layout.GetGlyphs()[i].codepoint;
            lines.push_back(characters);
        }
        return lines;
    }

    // The rectangle is so large that nothing wraps, and the first line then holds the whole text.
    // The text must not be empty, as there would be no line to read. It overwrites _layout, so
    // measure before laying out what is to be checked.
    float GetWidthOf(std::string_view text, const TextStyle& style) {
        _layout.Layout(text, {{0, 0}, {10000, 10000}}, style, 1);
        return _layout.GetLines()[0].bounds.size.x;
    }

    Testing::TestApplication _application;
    Engine::TextLayout _layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineBreaksAndNeverCutsAWord) {
    TextStyle style{.fontSize = 40, .alignment = Alignment::UpperLeft};
    float twoWords = GetWidthOf("one two", style);
    float oneWord = GetWidthOf("one", style);

    // One unit to spare keeps rounding from pushing the second word down. The space at the break
    // belongs to neither line.
    EXPECT_EQ(LayOut("one two three", {{0, 0}, {twoWords + 1, 500}}, style),
              (std::vector<std::u32string>{U"one two", U"three"}));
    EXPECT_TRUE(_layout.Fits());
    EXPECT_EQ(LayOut("one two three", {{0, 0}, {10000, 500}}, style), (std::vector<std::u32string>{U"one two three"}));
    // Spaces inside a line are kept as written, both of them here.
    EXPECT_EQ(LayOut("one\ntwo  three", {{0, 0}, {10000, 500}}, style),
              (std::vector<std::u32string>{U"one", U"two  three"}));

    // "three" is wider than "one": it sticks out whole, and the text does not fit.
    EXPECT_EQ(LayOut("one two three", {{0, 0}, {oneWord + 1, 500}}, style),
              (std::vector<std::u32string>{U"one", U"two", U"three"}));
    EXPECT_FALSE(_layout.Fits());

    // Without wrapping even a rectangle one word wide gets a single line.
    style.wrap = false;
    EXPECT_EQ(LayOut("one two three", {{0, 0}, {oneWord + 1, 500}}, style),
              (std::vector<std::u32string>{U"one two three"}));
}

TEST_F(TextLayoutTest, AlignsEachLineInTheRectangle) {
    const Rect rect{{100, 50}, {600, 400}};
    const Alignment alignments[] = {Alignment::UpperLeft,  Alignment::UpperCenter,  Alignment::UpperRight,
                                    Alignment::MiddleLeft, Alignment::MiddleCenter, Alignment::MiddleRight,
                                    Alignment::LowerLeft,  Alignment::LowerCenter,  Alignment::LowerRight};
    for (Alignment alignment : alignments) {
        SCOPED_TRACE(static_cast<int>(alignment));
        TextStyle style{.fontSize = 40, .alignment = alignment};
        ASSERT_EQ(LayOut("Wide first line\nshort", rect, style).size(), 2u);
        float alongX = Engine::GetAlignmentFraction(alignment, Engine::RectAxis::Horizontal);
        float alongY = Engine::GetAlignmentFraction(alignment, Engine::RectAxis::Vertical);
        for (const auto& line : _layout.GetLines()) {
            float room = rect.size.x - line.bounds.size.x;
            EXPECT_NEAR(line.bounds.position.x, rect.position.x + room * alongX, 1);
        }
        Rect first = _layout.GetLines()[0].bounds;
        Rect second = _layout.GetLines()[1].bounds;
        EXPECT_LT(second.position.y, first.position.y) << "lines go down";
        float blockTop = first.GetMax().y;
        // The block's height, measured down from the first line's top, must end at the last line's
        // bottom; otherwise GetSize and the line bounds would disagree.
        float blockBottom = blockTop - _layout.GetSize().y;
        EXPECT_NEAR(blockBottom, second.position.y, 1);
        float roomBelow = blockBottom - rect.position.y;
        float roomAbove = rect.GetMax().y - blockTop;
        // Vertically the fraction is the share of the free room that lies below the text: all of
        // it when the text is aligned to the top, none at the bottom.
        EXPECT_NEAR(roomBelow, (roomBelow + roomAbove) * alongY, 1);
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFitsAndNeverGoesUnderTheMinimum) {
    struct Case {
        std::string text;
        glm::vec2 size;
        float scale;
    };
    const Case cases[] = {{"999.99 AA", {200, 60}, 1},
                          {"Collect 25 coins to open the chest", {500, 200}, 1},
                          {"Привет, командир! Рад тебя видеть.", {400, 150}, 0.5f},
                          {"Hi", {600, 400}, 1},
                          {"Far too long for this little box at any size", {100, 40}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Rect rect{{0, 0}, c.size};
        TextStyle style{.bestFit = true, .minFontSize = 28, .maxFontSize = 72};
        // Every size, largest first, for the one a search should find.
        float expected = style.minFontSize;
        bool anyFits = false;
        // Steps of one from 72 down to 28, so the first size that fits is the largest. The style
        // here has best fit off, which makes each size count as given.
        for (float size = style.maxFontSize; size >= style.minFontSize; --size) {
            _layout.Layout(c.text, rect, {.fontSize = size}, c.scale);
            if (_layout.Fits()) {
                expected = size;
                anyFits = true;
                break;
            }
        }
        _layout.Layout(c.text, rect, style, c.scale);
        // Compared exactly: a best-fit search has to land on one of the whole sizes tried above.
        EXPECT_EQ(_layout.GetFontSize(), expected);
        EXPECT_EQ(_layout.Fits(), anyFits);
        EXPECT_GE(_layout.GetFontSize(), style.minFontSize);
    }
}

TEST_F(TextLayoutTest, TheLongestNumberFitsAHudBoxAtAReadableSizeOnAnyScreen) {
    // Centred on the origin, so half the coordinates are negative, and a layout that takes the
    // rectangle to start at 0 would fail.
    const Rect rect{{-100, -30}, {200, 60}};
    uint32_t white = Engine::PackColour({1, 1, 1, 1});
    uint32_t ink = Engine::PackColour({0x1F / 255.0f, 0x24 / 255.0f, 0x33 / 255.0f, 1});
    for (float scale : {0.5f, 0.75f, 1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        _layout.Layout("999.99 AA", rect, {.bestFit = true, .minFontSize = 28, .maxFontSize = 72}, scale);
        EXPECT_TRUE(_layout.Fits());
        EXPECT_GE(_layout.GetFontSize(), 28);
        Engine::DrawList2D list;
        Engine::MeshWriter writer(list);
        _layout.Append(writer, white, ink);
        ASSERT_FALSE(list.vertices.empty());
        // Every vertex is checked, those of the outline included, since an outline reaches beyond
        // the letter it surrounds.
        for (const auto& vertex : list.vertices) {
            EXPECT_GE(vertex.position.x, rect.position.x - 1e-3f);
            EXPECT_LE(vertex.position.x, rect.GetMax().x + 1e-3f);
            EXPECT_GE(vertex.position.y, rect.position.y - 1e-3f);
            EXPECT_LE(vertex.position.y, rect.GetMax().y + 1e-3f);
        }
    }
}

TEST_F(TextLayoutTest, TruncateLeavesOutTheLinesBeyondTheRectangle) {
    TextStyle style{.fontSize = 40, .alignment = Alignment::UpperLeft};
    _layout.Layout("a", {{0, 0}, {500, 500}}, style, 1);
    // A single line gives the height of one line in this font at this size.
    float lineHeight = _layout.GetSize().y;
    // Room for two and a half lines: the third would be cut through, so truncating must drop it
    // whole and keep two.
    const Rect rect{{0, 0}, {500, lineHeight * 2.5f}};
    EXPECT_EQ(LayOut("a\nb\nc\nd\ne", rect, style).size(), 5u);
    EXPECT_FALSE(_layout.Fits());
    style.overflow = Engine::TextOverflow::Truncate;
    EXPECT_EQ(LayOut("a\nb\nc\nd\ne", rect, style), (std::vector<std::u32string>{U"a", U"b"}));
    for (const auto& line : _layout.GetLines()) EXPECT_GE(line.bounds.position.y, rect.position.y);
}

// Later triangles are drawn over earlier ones. If letters were added one by one, the outline of
// each could cover the fill of the one before it, so all outlines have to come first.
TEST_F(TextLayoutTest, AppendDrawsEveryOutlineBeforeAnyFillAtTheCanvasScale) {
    uint32_t fill = Engine::PackColour({1, 1, 1, 1});
    uint32_t outline = Engine::PackColour({0x1F / 255.0f, 0x24 / 255.0f, 0x33 / 255.0f, 1});
    Engine::DrawList2D list;
    Engine::MeshWriter writer(list);
    _layout.Layout("AB C", {{0, 0}, {600, 200}}, {.fontSize = 40}, 0.5f);
    // 40 canvas units at half a pixel per unit are 20 pixels.
    EXPECT_EQ(_layout.GetPixelSize(), 20);
    _layout.Append(writer, fill, outline);
    ASSERT_EQ(list.vertices.size(), 6u * 4u) << "three letters, two layers each; the space draws nothing";
    // The first 3 letters * 4 vertices = 12 are the outlines, the other 12 the fills.
    for (size_t i = 0; i < list.vertices.size(); ++i) EXPECT_EQ(list.vertices[i].colour, i < 12 ? outline : fill) << i;

    Engine::DrawList2D plain;
    Engine::MeshWriter plainWriter(plain);
    _layout.Layout("AB C", {{0, 0}, {600, 200}}, {.fontSize = 40, .outline = false}, 0.5f);
    _layout.Append(plainWriter, fill, outline);
    EXPECT_EQ(plain.vertices.size(), 3u * 4u);
}

TEST_F(TextLayoutTest, ReadsUtf8AndShowsBrokenBytesAsReplacements) {
    TextStyle style{.fontSize = 40};
    // 0xFF cannot occur in UTF-8; it becomes one U+FFFD and reading goes on with the z. In the
    // literal, the letter after the escape must not be a hex digit, or it would be read as part of
    // it.
    EXPECT_EQ(LayOut("Жук\xFFz", {{0, 0}, {1000, 100}}, style), (std::vector<std::u32string>{U"Жук\uFFFDz"}));
    // The first two bytes of a three-byte character that breaks off: each one gives its own
    // replacement.
    EXPECT_EQ(LayOut("a\xE2\x82", {{0, 0}, {1000, 100}}, style), (std::vector<std::u32string>{U"a\uFFFD\uFFFD"}));
    EXPECT_EQ(LayOut("\xC0\xAF", {{0, 0}, {1000, 100}}, style), (std::vector<std::u32string>{U"\uFFFD\uFFFD"}))
        << "an overlong form is no character";
    // An empty text gives no lines at all, not one empty line, and still counts as fitting.
    EXPECT_TRUE(LayOut("", {{0, 0}, {1000, 100}}, style).empty());
    EXPECT_TRUE(_layout.Fits());
}

}  // namespace
