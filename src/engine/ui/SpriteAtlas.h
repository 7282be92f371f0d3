#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextureAtlas.h"

// The sprites of the interface, drawn from their SVG files on first use and packed into 2048 x 2048 texture pages
// that the renderer uploads. An application static: `SpriteAtlas::Get()`.
//
// A sprite is drawn at the size it is shown at, so that it is sharp on any screen: the caller asks for the pixels
// it will cover, and the atlas rounds the longer side up to one of a few size steps, so that sprites shown at
// nearly the same size share one rasterisation. Each (sprite, step) is drawn once and kept for the atlas's life;
// the SVG's text is kept too, to draw other sizes later.
//
// A missing or broken SVG (or its border file) is a `ContentError` naming the file. The failure is remembered, so a
// broken sprite is read once; `TryGetSprite` logs it once and the caller draws nothing.
namespace Engine {

class SpriteAtlas {
public:
    static constexpr int PageSize = 2048;

    [[nodiscard]] static SpriteAtlas& Get();

    SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The sprite at `path`, drawn to cover `pixelSize` (its aspect kept). Throws `ContentError`.
    [[nodiscard]] const Sprite& GetSprite(std::string_view path, glm::vec2 pixelSize);
    // The same, for drawing: a sprite that cannot be had is logged as an error (once) and gives false.
    [[nodiscard]] bool TryGetSprite(std::string_view path, glm::vec2 pixelSize, const Sprite*& out);
    // Its design size and border, without drawing it. Throws `ContentError`.
    [[nodiscard]] const SpriteInfo& GetInfo(std::string_view path);
    // The same; a sprite that cannot be had is logged as an error (once) and gives false.
    [[nodiscard]] bool TryGetInfo(std::string_view path, const SpriteInfo*& out);

    // The length in pixels that a longer side of `pixels` is drawn at: the next size step up, at most the largest.
    [[nodiscard]] static int GetSizeStep(float pixels);

    [[nodiscard]] const TextureAtlas& GetPages() const { return _pages; }

private:
    struct Source {
        std::string error;  // why it cannot be drawn; empty when it can
        bool errorLogged = false;
        std::string relativePath;
        std::string svg;
        SpriteInfo info;
        std::map<int, Sprite> steps;  // by the length of the longer side
    };

    [[nodiscard]] Source& GetSource(std::string_view path);
    // Logs the source's error, the first time only.
    static void Report(Source& source);
    void Read(Source& source, std::string_view path);
    [[nodiscard]] Sprite Rasterise(const Source& source, int longerSide);

    TextureAtlas _pages;
    std::map<std::string, Source, std::less<>> _sources;  // by the reference as written
    std::vector<uint32_t> _scratch;
};

}  // namespace Engine
