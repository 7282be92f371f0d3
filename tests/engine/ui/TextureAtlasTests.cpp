/*
 * Checks how pictures are packed into square atlas pages: which page takes each one, where its
 * pixels land, and when a page's version moves. One atlas of 64-pixel pages takes three pictures
 * in turn, so the later checks depend on the order of the adds.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/TextureAtlas.h"

namespace {

TEST(TextureAtlas, PutsEachPictureOnTheFirstPageWithRoomAndBumpsThatPagesVersion) {
    constexpr int PageSize = 64;
    Engine::TextureAtlas atlas(PageSize, nullptr);
    std::vector<uint32_t> big(40 * 40, 0xFF0000FFu);
    std::vector<uint32_t> small(10 * 10, 0xFF00FF00u);

    // Two 40-pixel pictures need 80 pixels side by side or stacked, more than a 64-pixel page has,
    // so the second opens page 1.
    Engine::AtlasRegion first = atlas.Add(40, 40, big);
    // Copied before the third add, which puts pixels on page 0 again and must raise its version.
    uint64_t firstVersion = atlas.GetPage(0).version;
    Engine::AtlasRegion second = atlas.Add(40, 40, big);
    Engine::AtlasRegion third = atlas.Add(10, 10, small);

    EXPECT_EQ(first.pageIndex, 0);
    EXPECT_EQ(second.pageIndex, 1);
    EXPECT_EQ(third.pageIndex, 0) << "the first page still had room beside the first picture";
    EXPECT_EQ(atlas.GetPageCount(), 2);
    EXPECT_GT(atlas.GetPage(0).version, firstVersion);
    EXPECT_EQ(third.page, &atlas.GetPage(0));

    // The pixels are where the region says, with a transparent margin around them.
    const Engine::TexturePage& page = atlas.GetPage(0);
    auto at = [&](glm::ivec2 p) { return page.pixels[static_cast<size_t>(p.y) * page.width + p.x]; };
    EXPECT_EQ(at(third.position), 0xFF00FF00u);
    // The picture covers offsets 0 to 9, so 9 is its last pixel and 10 the first of the margin.
    EXPECT_EQ(at(third.position + glm::ivec2(9, 9)), 0xFF00FF00u);
    EXPECT_EQ(at(third.position - glm::ivec2(1, 0)), 0u);
    EXPECT_EQ(at(third.position + glm::ivec2(10, 0)), 0u);
    EXPECT_FLOAT_EQ(third.uvTopLeft.x, static_cast<float>(third.position.x) / PageSize);
    EXPECT_FLOAT_EQ(third.uvBottomRight.y, static_cast<float>(third.position.y + 10) / PageSize);
    for (const Engine::AtlasRegion* region : {&first, &third}) {
        EXPECT_GE(region->position.x, Engine::TextureAtlas::Padding);
        EXPECT_GE(region->position.y, Engine::TextureAtlas::Padding);
    }
    // Regions on one page are kept apart by both margins.
    EXPECT_TRUE(third.position.x >= first.position.x + 40 + 2 * Engine::TextureAtlas::Padding ||
                third.position.y >= first.position.y + 40 + 2 * Engine::TextureAtlas::Padding);

    // A width of 63 is under the page's 64, but a margin pixel on each side makes it at least 65,
    // so the add must throw.
    EXPECT_THROW((void)atlas.Add(PageSize - 1, 4, std::vector<uint32_t>((PageSize - 1) * 4)),
                 Engine::ArgumentOutOfRangeError);
}

}  // namespace
