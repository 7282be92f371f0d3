#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TexturePage.h"
#include "engine/ui/SkylinePacker.h"

// Square texture pages that pictures are packed into, for the sprite atlas and the glyph cache. A picture goes to
// the first page with room for it; a new page is opened only when none has. Each picture keeps a transparent
// margin of `Padding` pixels, so that filtering never blends a neighbour in. Pixels are premultiplied RGBA8, rows
// from the top, and a page's version grows with each picture copied in.
//
// The atlas owns its pages, which keep their addresses for its whole life; when it goes, it tells the renderer's
// draw lists (`DrawLists2D::ReleasePage`), which must outlive it.
namespace Engine {

class DrawLists2D;

// Where a picture went: its page, its pixels there and its corners in the page's texture space (u to the right,
// v down the page, both 0..1).
struct AtlasRegion {
    const TexturePage* page = nullptr;
    int pageIndex = -1;
    glm::ivec2 position{0};  // of the picture's top-left pixel, margin excluded
    glm::ivec2 size{0};
    glm::vec2 uvTopLeft{0};
    glm::vec2 uvBottomRight{0};
};

class TextureAtlas {
public:
    static constexpr int Padding = 1;

    // `drawLists` may be null where nothing draws (it is told of no pages then).
    TextureAtlas(int pageSize, DrawLists2D* drawLists);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `width` x `height` premultiplied pixels (rows from the top) into a page. A picture larger than a page,
    // margins included, is an `ArgumentOutOfRangeError`.
    [[nodiscard]] AtlasRegion Add(int width, int height, std::span<const uint32_t> pixels);

    [[nodiscard]] int GetPageSize() const { return _pageSize; }
    [[nodiscard]] int GetPageCount() const { return static_cast<int>(_pages.size()); }
    [[nodiscard]] const TexturePage& GetPage(int index) const { return _pages[static_cast<size_t>(index)]->page; }

private:
    struct Page {
        explicit Page(int size) : packer(size, size) { page.Resize(size, size); }
        TexturePage page;
        SkylinePacker packer;
    };

    int _pageSize;
    DrawLists2D* _drawLists;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace Engine
