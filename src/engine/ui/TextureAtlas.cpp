/*
 * Packs pictures into pages and reports where each one went. `Add` checks the picture, finds or
 * opens a page with room, copies the rows inside the margin and raises the page's version. Regions
 * hold pointers to the pages, so they are good only while the atlas lives.
 */
#include "engine/ui/TextureAtlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/DrawLists2D.h"

namespace Engine {

TextureAtlas::TextureAtlas(int pageSize, DrawLists2D* drawLists) : _pageSize(pageSize), _drawLists(drawLists) {}

TextureAtlas::~TextureAtlas() {
    if (!_drawLists) return;
    for (auto& page : _pages) _drawLists->ReleasePage(&page->page);
}

AtlasRegion TextureAtlas::Add(int width, int height, std::span<const uint32_t> pixels) {
    int paddedWidth = width + 2 * Padding;
    int paddedHeight = height + 2 * Padding;
    if (width <= 0 || height <= 0 || paddedWidth > _pageSize || paddedHeight > _pageSize)
        throw ArgumentOutOfRangeError(
            fmt::format("A {}x{} picture does not fit a {}px texture page", width, height, _pageSize));
    // The row copies below rely on this count to stay inside `pixels`.
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw ArgumentOutOfRangeError(fmt::format("A {}x{} picture needs {} pixels, not {}", width, height,
                                                  static_cast<size_t>(width) * height, pixels.size()));
    glm::ivec2 corner{0};
    // Pages are tried in order, and the first that takes the padded size sets `corner`.
    size_t index = 0;
    while (index < _pages.size() && !_pages[index]->packer.TryPlace(paddedWidth, paddedHeight, corner)) ++index;
    if (index == _pages.size()) {
        // Pages are held by pointer, so growing the vector does not move those that earlier
        // regions point to.
        _pages.push_back(std::make_unique<Page>(_pageSize));
        // A fresh page takes any picture that passed the size check above.
        (void)_pages.back()->packer.TryPlace(paddedWidth, paddedHeight, corner);
    }
    TexturePage& page = _pages[index]->page;
    // The packer places the padded rectangle; the picture starts one margin further in, and the
    // margin itself is not written.
    glm::ivec2 position = corner + glm::ivec2(Padding);
    for (int row = 0; row < height; ++row) {
        auto source = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        auto target = page.pixels.begin() + static_cast<std::ptrdiff_t>(position.y + row) * page.width + position.x;
        std::copy(source, source + width, target);
    }
    ++page.version;
    glm::vec2 pageSize(static_cast<float>(page.width), static_cast<float>(page.height));
    // The corners leave the margin out: 62 pixels from x = 1 on a page of 1024 run from u = 1/1024
    // to 63/1024.
    return {.page = &page,
            .pageIndex = static_cast<int>(index),
            .position = position,
            .size = {width, height},
            .uvTopLeft = glm::vec2(position) / pageSize,
            .uvBottomRight = glm::vec2(position + glm::ivec2(width, height)) / pageSize};
}

}  // namespace Engine
