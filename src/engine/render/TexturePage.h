#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// Pixels that the interface draws with: a sprite atlas page or a glyph cache page, kept on the CPU so that the game
// runs the same with drawing switched off. Whoever fills a page bumps its version; the renderer uploads a page
// whose version it has not seen. A page lives as long as its owner (the atlas or the font cache).
namespace Engine {

struct TexturePage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA8, premultiplied alpha, rows from the top
    uint64_t version = 0;

    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        pixels.assign(static_cast<size_t>(width) * height, 0);
        ++version;
    }
};

}  // namespace Engine
