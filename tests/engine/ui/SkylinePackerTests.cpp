/*
 * Checks Engine::SkylinePacker by filling pages and looking at what it hands out: random sizes
 * test bounds, overlap and wasted room, and equal squares test an exact fill.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/SkylinePacker.h"

namespace {

struct Placed {
    glm::ivec2 position;
    glm::ivec2 size;
};

// Edges that touch do not count: with a at x 0 and 10 wide and b at x 10, 10 < 10 is false.
bool Overlap(const Placed& a, const Placed& b) {
    return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
           a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

TEST(SkylinePacker, PlacesMixedRectanglesInsideThePageWithoutOverlapUntilFull) {
    constexpr int PageSize = 512;
    Engine::SkylinePacker packer(PageSize, PageSize);
    // A fixed seed repeats the same sizes on every run with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 120);
    std::vector<Placed> placed;
    int failures = 0;
    long usedArea = 0;
    // Failures are counted in total, not in a row, since a small rectangle may still fit after a
    // large one was refused.
    while (failures < 20) {
        glm::ivec2 size(side(random), side(random));
        glm::ivec2 position;
        if (!packer.TryPlace(size.x, size.y, position)) {
            ++failures;
            continue;
        }
        placed.push_back({position, size});
        usedArea += static_cast<long>(size.x) * size.y;
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        ASSERT_GE(a.position.x, 0);
        ASSERT_GE(a.position.y, 0);
        ASSERT_LE(a.position.x + a.size.x, PageSize);
        ASSERT_LE(a.position.y + a.size.y, PageSize);
        for (size_t j = i + 1; j < placed.size(); ++j) ASSERT_FALSE(Overlap(a, placed[j])) << i << " and " << j;
    }
    // A skyline that lost track of its gaps would give up long before the page is mostly used.
    EXPECT_GT(static_cast<double>(usedArea) / (PageSize * PageSize), 0.7);
}

TEST(SkylinePacker, FillsAPageExactlyWithEqualSquares) {
    Engine::SkylinePacker packer(256, 256);
    glm::ivec2 position;
    // 4 x 4 squares of 64 cover the 256 x 256 page, so not even 1 x 1 may fit afterwards.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(packer.TryPlace(64, 64, position)) << i;
    EXPECT_FALSE(packer.TryPlace(1, 1, position));
    EXPECT_FALSE(Engine::SkylinePacker(256, 256).TryPlace(257, 10, position));
}

}  // namespace
