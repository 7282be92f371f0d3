/*
 * Turns UTF-8 text into placed glyphs and then into quads. `Layout` decodes the text, runs
 * `Measure` once or, for best fit, once per size tried, and ends with `Place`. Each `Measure`
 * overwrites the face, glyphs, lines and block size, so the last one must be for the size that is
 * kept. It leaves pens relative to their line's start; `Place` adds the line's position to them,
 * so it must run just once per measure. `Append` only reads the result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/FontCache.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/MeshWriter.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr size_t NoIndex = std::numeric_limits<size_t>::max();
// How far a measure may pass the rectangle and still fit: rectangles in canvas units rarely make whole pixels.
constexpr float FitTolerance = 0.01f;
// Well inside the range of a 32-bit `int`, so the cast in `ToPixels` cannot overflow.
constexpr float PixelLimit = 1e8f;

// Whole pixels, half to even, kept within a range that converts.
int ToPixels(float value) {
    return static_cast<int>(std::nearbyint(std::clamp(value, -PixelLimit, PixelLimit)));
}

// UTF-8 into code points; a byte that does not start or continue a well-formed sequence becomes U+FFFD.
void Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length; 0 marks a stray continuation byte or an
        // impossible lead.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9 the length is 2 and the mask 0x1F: C3
        // gives 3, then 3 << 6 | 0x29 is U+00E9.
        char32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = codepoint << 6 | (next & 0x3F);
        }
        // Overlong forms and surrogates are not characters.
        constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && codepoint >= Smallest[length] && codepoint <= 0x10FFFF &&
                (codepoint < 0xD800 || codepoint > 0xDFFF);
        out.push_back(valid ? codepoint : Replacement);
        // A bad sequence costs one byte only, so what follows is still read: C3 41 gives U+FFFD
        // and then "A".
        i += valid ? static_cast<size_t>(length) : 1;
    }
}

}  // namespace

void TextLayout::Layout(std::string_view text, const Rect& rect, const TextStyle& style, float canvasScale) {
    _scale = canvasScale > 0 ? canvasScale : 1;
    // Whole pixels from the start, so that every glyph lands on the screen's pixels.
    _rect = {glm::round(rect.position * _scale) / _scale, glm::max(rect.size, glm::vec2(0))};
    // The size is not rounded, only the position, which is why the fit checks need `FitTolerance`.
    _rectPixels = _rect.size * _scale;
    Decode(text, _codepoints);

    if (!style.bestFit) {
        _fontSize = style.fontSize;
        Measure(GetPixelSizeFor(_fontSize), style);
    } else {
        // Fitting grows with the size until it stops: search for the last size that fits.
        int smallest = static_cast<int>(std::ceil(std::clamp(style.minFontSize, 1.0f, PixelLimit)));
        // A maximum below the minimum is raised to it, so the range is never empty.
        int largest = std::max(smallest, static_cast<int>(std::floor(std::clamp(style.maxFontSize, 1.0f, PixelLimit))));
        int best = smallest;
        if (Measure(GetPixelSizeFor(static_cast<float>(largest)), style)) {
            best = largest;
        } else {
            // Binary search below the largest size, which has just failed. For 28 to 72 it tries
            // 49 first; if that fits, it goes on with 50 to 71, otherwise with 28 to 48.
            for (int low = smallest, high = largest - 1; low <= high;) {
                int middle = low + (high - low) / 2;
                if (Measure(GetPixelSizeFor(static_cast<float>(middle)), style)) {
                    best = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
        }
        _fontSize = static_cast<float>(best);
        // The last size tried may have been one that did not fit, and the buffers still hold its
        // lines.
        if (_pixelSize != GetPixelSizeFor(_fontSize)) Measure(GetPixelSizeFor(_fontSize), style);
    }
    Place(style);
}

bool TextLayout::Measure(int pixelSize, const TextStyle& style) {
    _face = &FontCache::Get().GetFace(pixelSize);
    _pixelSize = _face->GetPixelSize();
    _outline = style.outline ? _face->GetOutline() : 0;
    // The outline takes room on both sides: a rectangle 199.995 pixels wide counts as 200, and an
    // outline of 2 leaves 196 for the pen's run. Without wrapping no width is too much.
    int maxWidth = style.wrap ? static_cast<int>(std::floor(_rectPixels.x + FitTolerance)) - 2 * _outline
                              : std::numeric_limits<int>::max();
    _glyphs.clear();
    _lines.clear();
    _lineWidths.clear();

    size_t lineStart = 0;
    size_t spaceStart = NoIndex;  // where the spaces before the current word begin, on this line
    int widthBeforeSpaces = 0;
    bool inSpaces = false;
    int pen = 0;
    char32_t previous = 0;
    for (char32_t codepoint : _codepoints) {
        if (codepoint == U'\n') {
            // Spaces at the end of a line stay in its glyphs but not in its width, so they do not
            // push aligned text aside. Two line breaks in a row give an empty line of width 0.
            EndLine(lineStart, _glyphs.size(), inSpaces ? widthBeforeSpaces : pen);
            lineStart = _glyphs.size();
            spaceStart = NoIndex;
            inSpaces = false;
            pen = 0;
            previous = 0;
            continue;
        }
        const Glyph& glyph = _face->GetGlyph(codepoint);
        int kerning = previous ? _face->GetKerning(previous, codepoint) : 0;
        previous = codepoint;
        if (codepoint == U' ') {
            if (!inSpaces) {
                spaceStart = _glyphs.size();
                widthBeforeSpaces = pen;
                inSpaces = true;
            }
            pen += kerning;
            _glyphs.push_back({codepoint, {pen, 0}});
            pen += glyph.advance;
            continue;
        }
        // A letter right after spaces starts a word that has no glyphs yet. Otherwise the start is
        // looked up only if the word has to move.
        size_t wordStart = inSpaces ? _glyphs.size() : NoIndex;
        inSpaces = false;
        // Spaces that open a line are no place to break, as that would leave an empty line. After
        // a wrap `spaceStart` is cleared, so a word too long for its line runs on uncut.
        bool canBreak = spaceStart != NoIndex && spaceStart > lineStart;
        if (canBreak && pen + kerning + glyph.advance > maxWidth) {
            // The current word moves to a new line; the spaces before it go.
            EndLine(lineStart, spaceStart, widthBeforeSpaces);
            if (wordStart == NoIndex) {
                // Find where this word began: just after the last space.
                wordStart = spaceStart;
                while (wordStart < _glyphs.size() && _glyphs[wordStart].codepoint == U' ') ++wordStart;
            }
            // Taking the spaces out moves the word's letters down to `spaceStart`, which becomes
            // the new line's first index.
            _glyphs.erase(_glyphs.begin() + static_cast<std::ptrdiff_t>(spaceStart),
                          _glyphs.begin() + static_cast<std::ptrdiff_t>(wordStart));
            lineStart = spaceStart;
            spaceStart = NoIndex;
            if (lineStart < _glyphs.size()) {
                // With advances of 10, no kerning and a width of 45, "ab cd" overflows at "d". The
                // first line keeps "ab", width 20; "c" moves from 30 to 0, the pen from 40 to 10,
                // and "d" lands at 10.
                int shift = _glyphs[lineStart].pen.x;
                for (size_t i = lineStart; i < _glyphs.size(); ++i) _glyphs[i].pen.x -= shift;
                pen -= shift;
            } else {
                // The overflowing letter is the word's first: it starts the line, and its kerning
                // against the dropped space goes too.
                pen = 0;
                kerning = 0;
            }
        }
        pen += kerning;
        _glyphs.push_back({codepoint, {pen, 0}});
        pen += glyph.advance;
    }
    // Text that ends in a line break gets an empty last line; only empty text has no lines.
    if (!_codepoints.empty()) EndLine(lineStart, _glyphs.size(), inSpaces ? widthBeforeSpaces : pen);

    int lineCount = static_cast<int>(_lines.size());
    if (lineCount == 0) {
        _blockPixels = {0, 0};
    } else {
        // `Place` must work out the same step, or the lines would not fill the block measured
        // here.
        int lineStep = ToPixels(static_cast<float>(_face->GetLineSkip()) * style.lineSpacing);
        int widest = *std::ranges::max_element(_lineWidths);
        _blockPixels = {widest + 2 * _outline,
                        _face->GetAscent() - _face->GetDescent() + (lineCount - 1) * lineStep + 2 * _outline};
    }
    _fits = static_cast<float>(_blockPixels.x) <= _rectPixels.x + FitTolerance &&
            static_cast<float>(_blockPixels.y) <= _rectPixels.y + FitTolerance;
    return _fits;
}

// The bounds stay empty until `Place` knows the position; the width goes to the same index in
// `_lineWidths`.
void TextLayout::EndLine(size_t first, size_t end, int width) {
    _lines.push_back({first, end - first, {}});
    _lineWidths.push_back(width);
}

void TextLayout::Place(const TextStyle& style) {
    if (_lines.empty()) return;
    float alongX = GetAlignmentFraction(style.alignment, RectAxis::Horizontal);
    float alongY = GetAlignmentFraction(style.alignment, RectAxis::Vertical);
    int ascent = _face->GetAscent();
    int descent = _face->GetDescent();
    int lineStep = ToPixels(static_cast<float>(_face->GetLineSkip()) * style.lineSpacing);
    auto blockHeight = static_cast<float>(_blockPixels.y);
    // Y grows upwards. At fraction 0 the block rests on the bottom edge, at 1 it touches the top;
    // at 0.5 a block of 40 in a height of 100 has its top at 70 and its bottom at 30.
    int blockTop = ToPixels(alongY * _rectPixels.y + (1 - alongY) * blockHeight);
    int firstBaseline = blockTop - _outline - ascent;

    size_t kept = 0;
    for (size_t index = 0; index < _lines.size(); ++index) {
        Line line = _lines[index];
        int width = _lineWidths[index];
        int baseline = firstBaseline - static_cast<int>(index) * lineStep;
        // Text wider than the rectangle makes the free space negative, so centred text sticks out
        // on both sides.
        int left = ToPixels(alongX * (_rectPixels.x - static_cast<float>(width + 2 * _outline))) + _outline;
        glm::ivec2 low{left - _outline, baseline + descent - _outline};
        glm::ivec2 high{left + width + _outline, baseline + ascent + _outline};
        bool inside = low.y >= 0 && static_cast<float>(high.y) <= _rectPixels.y + FitTolerance;
        // A line that is only partly inside is dropped whole. Its glyphs stay in `_glyphs`, but
        // `Append` reaches glyphs through the lines and so skips them.
        if (style.overflow == TextOverflow::Truncate && !inside) continue;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
            _glyphs[i].pen += glm::ivec2(left, baseline);
        line.bounds =
            Rect::FromMinMax(_rect.position + glm::vec2(low) / _scale, _rect.position + glm::vec2(high) / _scale);
        // Kept lines close up in place; `kept` never passes `index`, so no unread line is
        // overwritten.
        _lines[kept++] = line;
    }
    _lines.resize(kept);
}

void TextLayout::Append(MeshWriter& writer, uint32_t colour, uint32_t outlineColour) const {
    // Nothing has been laid out yet.
    if (!_face) return;
    auto emit = [&](const GlyphImage& image, glm::ivec2 pen, uint32_t tint) {
        if (!image.page) return;
        glm::ivec2 topLeft = pen + image.offset;
        glm::vec2 low(topLeft.x, topLeft.y - image.size.y);
        glm::vec2 high(topLeft.x + image.size.x, topLeft.y);
        writer.SetPage(image.page);
        // V runs down the page while y runs up, so the lower corner takes the bottom v.
        writer.AddQuad(Rect::FromMinMax(_rect.position + low / _scale, _rect.position + high / _scale), tint,
                       {image.uvTopLeft.x, image.uvBottomRight.y}, {image.uvBottomRight.x, image.uvTopLeft.y});
    };
    // Without an outline the first layer is skipped.
    for (int layer = _outline > 0 ? 0 : 1; layer < 2; ++layer) {
        for (const Line& line : _lines) {
            for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
                const PlacedGlyph& placed = _glyphs[i];
                const Glyph& glyph = _face->GetDrawnGlyph(placed.codepoint);
                if (layer == 0) {
                    emit(glyph.outline, placed.pen, outlineColour);
                } else {
                    emit(glyph.fill, placed.pen, colour);
                }
            }
        }
    }
}

// A size of 40 at scale 1.5 gives 60 pixels. It reads `_scale`, so `Layout` sets that first.
int TextLayout::GetPixelSizeFor(float fontSize) const {
    return std::clamp(ToPixels(fontSize * _scale), 1, FontCache::MaxPixelSize);
}

}  // namespace Engine
