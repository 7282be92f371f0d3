/*
 * Lays out a frame from a Screen's viewport, either the running one or a temporary one sized to
 * the target.
 */
#include "engine/render/FrameView.h"

#include <cmath>

#include "engine/host/Screen.h"

namespace Engine {
namespace {

FrameView FromScreen(const Screen& screen, glm::ivec2 targetSize) {
    FrameView view;
    Viewport viewport = screen.GetViewport();
    view.targetSize = targetSize;
    view.viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
    view.screenSize = screen.GetSize();
    // A viewport 540 wide on a screen 1080 wide gives 0.5.
    view.pixelScale = static_cast<float>(viewport.width) / static_cast<float>(Screen::Width);
    return view;
}

}  // namespace

FrameView FrameView::ForWindow() {
    const Screen& screen = Screen::Get();
    return FromScreen(screen, screen.GetDrawableSize());
}

FrameView FrameView::ForTarget(glm::ivec2 size) {
    // A local Screen does the layout, so the window's own size is not replaced.
    Screen screen;
    screen.SetWindowSize(size, size);
    return FromScreen(screen, size);
}

// Rounds edges, not sizes, so neighbours stay flush: at scale 0.5, x spans 0 to 3 and 3 to 6
// become 0 to 2 and 2 to 3.
glm::ivec4 FrameView::MapScreenRect(const glm::ivec4& rect) const {
    auto map = [this](float value) { return static_cast<int>(std::lround(value * pixelScale)); };
    int left = viewport.x + map(static_cast<float>(rect.x));
    int bottom = viewport.y + map(static_cast<float>(rect.y));
    int right = viewport.x + map(static_cast<float>(rect.x + rect.z));
    int top = viewport.y + map(static_cast<float>(rect.y + rect.w));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace Engine
