/*
 * Checks the geometry that fits a screen 1080 wide and 1920 to 2400 high into a window of any
 * shape. SetWindowSize takes the window's size in window units and the drawable's in pixels; the
 * screen height and point mapping follow from the first, and the viewport also from the second.
 * Screen y runs up from the bottom edge while window y runs down from the top, so mapping a point
 * flips it.
 */
#include <gtest/gtest.h>

#include "engine/host/Screen.h"

namespace Engine {
namespace {

struct HeightCase {
    glm::ivec2 window;
    int height;
};

TEST(ScreenTests, HeightFollowsTheWindowAspectWithinThePortraitRange) {
    // The height is 1080 times the window's height over its width, rounded and then held between
    // 1920 and 2400. So 1000 x 1999 gives 2158.92 and becomes 2159, while 500 x 2000 gives 4320
    // and is cut to 2400.
    const HeightCase cases[] = {
        {{1080, 1920}, 1920}, {{1920, 1080}, 1920},  // wide: the shortest screen, with bars at the sides
        {{1080, 2400}, 2400}, {{1000, 2000}, 2160}, {{1000, 1999}, 2159},
        {{720, 1600}, 2400},  {{500, 2000}, 2400},  // tall: the highest screen, with bars above and below
        {{2160, 4001}, 2000},                       // 2000.5, half to even
        {{2160, 4003}, 2002},                       // 2001.5
    };
    for (const HeightCase& test : cases) {
        Screen screen;
        screen.SetWindowSize(test.window, test.window);
        EXPECT_EQ(screen.GetHeight(), test.height) << test.window.x << "x" << test.window.y;
    }
}

struct MappingCase {
    glm::ivec2 window;
    glm::vec2 windowPoint;
    bool onScreen;
    glm::vec2 screenPoint;  // clamped to the edge when not on the screen
};

TEST(ScreenTests, WindowPointsMapToTheScreenThroughTheLetterbox) {
    // In the 1920 x 1080 window, (100, 540) lies left of the screen, so x clamps to 0; y is 540 up
    // from the bottom, times 1920 / 1080, which makes 960.
    const MappingCase cases[] = {
        {{1080, 1920}, {0, 0}, true, {0, 1920}},
        {{1080, 1920}, {540, 960}, true, {540, 960}},
        {{540, 960}, {270, 480}, true, {540, 960}},
        {{540, 960}, {540, 960}, true, {1080, 0}},
        {{540, 960}, {-50, 960}, false, {0, 0}},
        // 1920 x 1080: the screen is 607.5 wide from 656.25.
        {{1920, 1080}, {960, 540}, true, {540, 960}},
        {{1920, 1080}, {656.25F, 1080}, true, {0, 0}},
        {{1920, 1080}, {100, 540}, false, {0, 960}},
        {{1920, 1080}, {1900, 0}, false, {1080, 1920}},
        // 1000 x 3000: a 2400 high screen, 2222.2 high from 388.9.
        {{1000, 3000}, {500, 1500}, true, {540, 1200}},
        {{1000, 3000}, {500, 100}, false, {540, 2400}},
        {{1000, 3000}, {500, 2990}, false, {540, 0}},
    };
    for (const MappingCase& test : cases) {
        Screen screen;
        screen.SetWindowSize(test.window, test.window);
        std::string name = ::testing::PrintToString(test.window.x) + "x" + ::testing::PrintToString(test.window.y) +
                           " at " + ::testing::PrintToString(test.windowPoint.x) + "," +
                           ::testing::PrintToString(test.windowPoint.y);

        // No point on the screen maps to (-1, -1), so an output that was left alone can be
        // recognised.
        glm::vec2 mapped{-1, -1};
        EXPECT_EQ(screen.TryMapWindowToScreen(test.windowPoint, mapped), test.onScreen) << name;
        glm::vec2 clamped = screen.ClampWindowToScreen(test.windowPoint);
        EXPECT_NEAR(clamped.x, test.screenPoint.x, 1e-3) << name;
        EXPECT_NEAR(clamped.y, test.screenPoint.y, 1e-3) << name;
        if (test.onScreen) {
            EXPECT_EQ(mapped, clamped) << name;
            // Only points on the screen can be mapped back, because clamping loses where an
            // outside point was.
            glm::vec2 back = screen.MapScreenToWindow(mapped);
            EXPECT_NEAR(back.x, test.windowPoint.x, 1e-3) << name;
            EXPECT_NEAR(back.y, test.windowPoint.y, 1e-3) << name;
        } else {
            EXPECT_EQ(mapped, glm::vec2(-1, -1)) << name << ": left alone";
        }
    }
}

TEST(ScreenTests, TheViewportFitsTheScreenInTheDrawableCentred) {
    struct ViewportCase {
        glm::ivec2 window;
        glm::ivec2 drawable;
        Viewport viewport;
    };
    // In the last case the width decides: 2400 x 1000 / 1080 is 2222.2 high, which leaves 388.9
    // below, and these round to 2222 and 389.
    const ViewportCase cases[] = {
        {{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}},
        {{1920, 1080}, {3840, 2160}, {1312, 0, 1215, 2160}},  // 1312.5 from the left, half to even
        {{1000, 3000}, {1000, 3000}, {0, 389, 1000, 2222}},
    };
    for (const ViewportCase& test : cases) {
        Screen screen;
        screen.SetWindowSize(test.window, test.drawable);
        Viewport viewport = screen.GetViewport();
        EXPECT_EQ(viewport.x, test.viewport.x) << test.drawable.x;
        EXPECT_EQ(viewport.y, test.viewport.y) << test.drawable.x;
        EXPECT_EQ(viewport.width, test.viewport.width) << test.drawable.x;
        EXPECT_EQ(viewport.height, test.viewport.height) << test.drawable.x;
    }

    // The pointer is in window units, whatever the drawable's density.
    Screen dense;
    dense.SetWindowSize({1920, 1080}, {3840, 2160});
    // This is the window's centre. Taken as drawable pixels, x = 960 would fall in the left bar,
    // which is 1312.5 wide.
    EXPECT_EQ(dense.ClampWindowToScreen({960, 540}), glm::vec2(540, 960));
}

TEST(ScreenTests, AWindowWithNoAreaLeavesTheScreenAsItWas) {
    Screen screen;
    screen.SetWindowSize({1000, 3000}, {2000, 6000});
    // A zero width gives no aspect to compute a height from, so the whole call has to be ignored,
    // drawable size included.
    screen.SetWindowSize({0, 0}, {0, 0});
    EXPECT_EQ(screen.GetWindowSize(), glm::ivec2(1000, 3000));
    EXPECT_EQ(screen.GetDrawableSize(), glm::ivec2(2000, 6000));
    EXPECT_EQ(screen.GetHeight(), 2400);
}

}  // namespace
}  // namespace Engine
