/*
 * Turns codepoints into cached glyphs in two stages: `Find` reads the advance, and `Draw` later
 * renders the outline and fill layers into the atlas pages. Each layer is cropped to its visible
 * pixels, and its offset is corrected for the crop so that both still line up at the pen. Entries
 * are keyed by the codepoint asked for, even when '?' is shown in its place.
 */
#include "engine/ui/FontFace.h"

#include <algorithm>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/ui/TextureAtlas.h"

namespace Engine {
namespace {

constexpr char32_t Substitute = U'?';
constexpr char32_t FirstPrintable = U' ';

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// Line metrics come from the plain font alone, so the outline does not widen the line spacing.
FontFace::FontFace(_TTF_Font* fill, _TTF_Font* outline, int pixelSize, int outlineWidth, TextureAtlas& pages)
    : _fill(fill),
      _outline(outline),
      _pixelSize(pixelSize),
      _outlineWidth(outlineWidth),
      _ascent(TTF_FontAscent(fill)),
      _descent(TTF_FontDescent(fill)),
      _lineSkip(TTF_FontLineSkip(fill)),
      _pages(pages) {}

FontFace::~FontFace() {
    TTF_CloseFont(_outline);
    TTF_CloseFont(_fill);
}

const Glyph& FontFace::GetGlyph(char32_t codepoint) {
    return Find(codepoint);
}

const Glyph& FontFace::GetDrawnGlyph(char32_t codepoint) {
    Glyph& glyph = Find(codepoint);
    if (!glyph.drawn) Draw(codepoint, glyph);
    return glyph;
}

int FontFace::GetKerning(char32_t previous, char32_t next) const {
    // Control characters take no room, so they must not be kerned as the '?' that `GetShown` could
    // give for them.
    if (previous < FirstPrintable || next < FirstPrintable) return 0;
    return TTF_GetFontKerningSizeGlyphs32(_fill, GetShown(previous), GetShown(next));
}

Glyph& FontFace::Find(char32_t codepoint) {
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    // The entry exists before the metrics are read, so a failed read leaves an advance of 0 and is
    // not tried again. References into an unordered_map survive later insertions, so callers may
    // keep the glyph.
    Glyph& glyph = _glyphs[codepoint];
    int advance = 0;
    if (codepoint < FirstPrintable) {
        // Marked as drawn so that `GetDrawnGlyph` skips `Draw` and leaves both images empty.
        glyph.drawn = true;
    } else if (TTF_GlyphMetrics32(_fill, GetShown(codepoint), nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        glyph.advance = advance;
    }
    return glyph;
}

char32_t FontFace::GetShown(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_fill, codepoint) ? codepoint : Substitute;
}

void FontFace::Draw(char32_t codepoint, Glyph& glyph) {
    // Set before any work, so a glyph that fails to render stays blank and is not retried every
    // time it is asked for.
    glyph.drawn = true;
    char32_t shown = GetShown(codepoint);
    int minX = 0;
    if (TTF_GlyphMetrics32(_fill, shown, &minX, nullptr, nullptr, nullptr, nullptr) != 0) return;
    // A glyph is drawn as one character of text: the surface starts at the glyph's left edge when that lies left of
    // the pen, and at the line's top. The outline font's surface is larger by the outline on every side.
    glm::ivec2 fillOrigin{std::min(0, minX), _ascent};
    glyph.fill = DrawLayer(_fill, shown, fillOrigin);
    // With minX -2, ascent 20 and outline 2, the fill surface starts at (-2, 20) and the outline
    // surface at (-4, 22).
    glyph.outline = DrawLayer(_outline, shown, fillOrigin + glm::ivec2(-_outlineWidth, _outlineWidth));
}

GlyphImage FontFace::DrawLayer(_TTF_Font* font, char32_t codepoint, glm::ivec2 origin) {
    SurfacePointer drawn(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}));
    if (!drawn) return {};
    SurfacePointer surface(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
    auto alphaAt = [&](int x, int y) {
        // RGBA32 is defined by byte order, so alpha is the fourth byte on any platform. Rows are
        // stepped by pitch because they may be padded.
        return static_cast<const uint8_t*>(surface->pixels)[static_cast<ptrdiff_t>(y) * surface->pitch + x * 4 + 3];
    };
    // The bounds start inverted, so the first visible pixel sets both; if none is found, `high`
    // stays at -1 and the glyph takes no atlas space.
    glm::ivec2 low{surface->w, surface->h};
    glm::ivec2 high{-1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    if (high.x < 0) return {};
    // Both bounds are inclusive: columns 3 to 7 make a width of 5.
    glm::ivec2 size = high - low + glm::ivec2(1);
    _scratch.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            uint32_t alpha = alphaAt(low.x + x, low.y + y);
            // Premultiplied white has all four channels equal to alpha, so 0x80 becomes 0x80808080
            // and channel order does not matter.
            _scratch[static_cast<size_t>(y) * size.x + x] = alpha | alpha << 8 | alpha << 16 | alpha << 24;
        }
    }
    AtlasRegion region = _pages.Add(size.x, size.y, _scratch);
    // Surface rows run down while offsets run up, hence the subtraction: origin (-2, 20) with a
    // crop starting at (3, 5) gives offset (1, 15).
    return {.page = region.page,
            .uvTopLeft = region.uvTopLeft,
            .uvBottomRight = region.uvBottomRight,
            .offset = {origin.x + low.x, origin.y - low.y},
            .size = size};
}

}  // namespace Engine
