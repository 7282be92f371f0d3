#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/FontFace.h"
#include "engine/ui/TextureAtlas.h"

// The game's one font, Lato Black, opened at each pixel size that text asks for, with the glyphs drawn so far in
// 1024 x 1024 texture pages that the renderer uploads. An application static: `FontCache::Get()`.
//
// The font file is looked for beside the executable (the build copies it to fonts/Lato-Black.ttf there), then
// where the system keeps it. It is read once; each size opens it twice from memory, once plain and once with the
// outline (SDL_ttf draws the outline as a font setting), so that a glyph's outline layer and fill layer come from
// the same shapes. Faces are kept for the cache's life.
namespace Engine {

class FontCache {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPixelSize = 512;
    // The outline's width per pixel of size: thick enough to read on any background, as the game's text is.
    static constexpr float OutlineRatio = 0.1f;

    [[nodiscard]] static FontCache& Get();

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at `pixelSize` (kept within 1..MaxPixelSize). Throws `ContentError` when the font cannot be read.
    [[nodiscard]] FontFace& GetFace(int pixelSize);
    [[nodiscard]] static int GetOutlineWidth(int pixelSize);
    // Where the font file is: beside the executable, else the system's copy; empty when neither exists.
    [[nodiscard]] static std::filesystem::path FindFontFile();

    [[nodiscard]] const TextureAtlas& GetPages() const { return _pages; }

private:
    void ReadFont();

    bool _started = false;  // SDL_ttf, for this cache
    bool _read = false;
    std::string _error;  // why the font cannot be used; empty while it can
    std::string _fontBytes;
    TextureAtlas _pages;
    std::map<int, std::unique_ptr<FontFace>> _faces;
};

}  // namespace Engine
