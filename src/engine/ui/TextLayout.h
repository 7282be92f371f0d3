#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/EnumNames.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

// Text laid out in a rectangle and drawn as outlined glyphs: the part of a text element that knows letters.
//
// `Layout` breaks the UTF-8 text into lines (at its line breaks, and at spaces when wrapping: a word is never cut,
// so one longer than the rectangle's width sticks out), places the lines by the alignment and works out whether
// they fit, the outline counted in. With best fit it picks the largest whole size between the minimum and the
// maximum at which the text fits, and the minimum when none does: readable text is never made smaller than that.
// Overflow says what happens to lines that do not fit the rectangle's height: drawn outside it, or left out.
//
// The work is done in the screen pixels of a canvas of `canvasScale` pixels per unit, so that glyphs fall on whole
// pixels and look as sharp as the font draws them; results are given back in the rectangle's own units. `Append`
// adds the outline layer of every glyph first, then the fill layer, so that no outline covers a neighbour's letter.
// A layout keeps its buffers from one text to the next and allocates only when a text is longer than any before.
// It points into the font cache, which must outlive it.
namespace Engine {

class FontFace;
class MeshWriter;

enum class TextOverflow { Overflow, Truncate };

template <class T>
class Fields;

struct TextStyle {
    // In content, a text's "style": {"fontSize": 48, "bestFit": true, "alignment": "MiddleLeft", ...}.
    static void DescribeFields(Fields<TextStyle>& fields);

    float fontSize = 40;  // canvas units: the em
    bool bestFit = false;
    float minFontSize = 28;
    float maxFontSize = 72;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;  // times the font's own
    TextOverflow overflow = TextOverflow::Overflow;
    bool outline = true;
};

class TextLayout {
public:
    // The game's text is white, outlined in ink.
    static constexpr glm::vec4 DefaultColour{1, 1, 1, 1};
    static constexpr glm::vec4 DefaultOutlineColour{0x1F / 255.0f, 0x24 / 255.0f, 0x33 / 255.0f, 1};

    struct PlacedGlyph {
        char32_t codepoint;
        glm::ivec2 pen;  // on the baseline, in pixels from the rectangle's lower left corner
    };
    struct Line {
        size_t firstGlyph;
        size_t glyphCount;
        Rect bounds;  // in the rectangle's units: the pen's run (spaces at its end left out), the outline counted in
    };

    // Throws `ContentError` when the font cannot be read.
    void Layout(std::string_view text, const Rect& rect, const TextStyle& style, float canvasScale);
    // `colour` and `outlineColour` are packed as `PackColour` makes them.
    void Append(MeshWriter& writer, uint32_t colour, uint32_t outlineColour) const;

    // The size used, after best fit.
    [[nodiscard]] float GetFontSize() const { return _fontSize; }
    [[nodiscard]] int GetPixelSize() const { return _pixelSize; }
    // Whether every line fits the rectangle's width and all of them its height.
    [[nodiscard]] bool Fits() const { return _fits; }
    // Of all the lines together, the outline counted in, in the rectangle's units.
    [[nodiscard]] glm::vec2 GetSize() const { return glm::vec2(_blockPixels) / _scale; }
    [[nodiscard]] std::span<const Line> GetLines() const { return _lines; }
    [[nodiscard]] std::span<const PlacedGlyph> GetGlyphs() const { return _glyphs; }

private:
    // Breaks the text into lines at `pixelSize` and measures them; false when they do not fit.
    bool Measure(int pixelSize, const TextStyle& style);
    void Place(const TextStyle& style);
    void EndLine(size_t first, size_t end, int width);
    [[nodiscard]] int GetPixelSizeFor(float fontSize) const;

    std::vector<char32_t> _codepoints;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<int> _lineWidths;  // pixels, by line
    FontFace* _face = nullptr;
    Rect _rect;
    glm::vec2 _rectPixels{0};
    float _scale = 1;
    float _fontSize = 0;
    int _pixelSize = 0;
    int _outline = 0;
    glm::ivec2 _blockPixels{0};
    bool _fits = true;
};

template <>
struct EnumNames<TextOverflow> {
    static constexpr std::pair<TextOverflow, std::string_view> members[] = {{TextOverflow::Overflow, "Overflow"},
                                                                            {TextOverflow::Truncate, "Truncate"}};
};

}  // namespace Engine
