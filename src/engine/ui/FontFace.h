#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TexturePage.h"

struct _TTF_Font;

// The game's font at one pixel size (the em, as a font's size is given), as the font cache opened it: its line
// metrics and its glyphs. A glyph's metrics are read on first use; its two images, the outline layer and the fill
// layer, are drawn into the cache's pages only when it is first drawn, so that measuring text for a size that is
// then not used costs no pixels. Both images are white coverage (premultiplied), tinted by the vertex colour: the
// outline layer is drawn under the fill layer and reaches `GetOutline()` pixels beyond it on every side.
//
// All lengths are whole pixels, y up from the baseline. Glyphs stay where they are as long as the face, and the
// face as long as the cache.
namespace Engine {

class TextureAtlas;

struct GlyphImage {
    const TexturePage* page = nullptr;  // null: nothing to draw (a space)
    glm::vec2 uvTopLeft{0};             // texture space of the page: v runs down the page
    glm::vec2 uvBottomRight{0};
    glm::ivec2 offset{0};  // of its top-left corner from the pen on the baseline
    glm::ivec2 size{0};
};

struct Glyph {
    int advance = 0;
    bool drawn = false;  // whether the images below are made
    GlyphImage outline;
    GlyphImage fill;
};

class FontFace {
public:
    // Both fonts are the face's from now on; `pages` must outlive it.
    FontFace(_TTF_Font* fill, _TTF_Font* outline, int pixelSize, int outlineWidth, TextureAtlas& pages);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] int GetPixelSize() const { return _pixelSize; }
    [[nodiscard]] int GetOutline() const { return _outlineWidth; }
    // Above the baseline, and below it (negative).
    [[nodiscard]] int GetAscent() const { return _ascent; }
    [[nodiscard]] int GetDescent() const { return _descent; }
    // From one baseline to the next.
    [[nodiscard]] int GetLineSkip() const { return _lineSkip; }

    // A character the font lacks is shown as '?'; a control character takes no room.
    [[nodiscard]] const Glyph& GetGlyph(char32_t codepoint);
    // The same, with its images drawn.
    [[nodiscard]] const Glyph& GetDrawnGlyph(char32_t codepoint);
    // The change of the pen's advance between the two.
    [[nodiscard]] int GetKerning(char32_t previous, char32_t next) const;

private:
    [[nodiscard]] Glyph& Find(char32_t codepoint);
    [[nodiscard]] char32_t GetShown(char32_t codepoint) const;
    void Draw(char32_t codepoint, Glyph& glyph);
    // The glyph drawn by `font` as cropped white coverage; `origin` is where the surface's corner lies from the pen
    // on the baseline.
    [[nodiscard]] GlyphImage DrawLayer(_TTF_Font* font, char32_t codepoint, glm::ivec2 origin);

    _TTF_Font* _fill;
    _TTF_Font* _outline;
    int _pixelSize;
    int _outlineWidth;
    int _ascent;
    int _descent;
    int _lineSkip;
    TextureAtlas& _pages;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<uint32_t> _scratch;
};

}  // namespace Engine
