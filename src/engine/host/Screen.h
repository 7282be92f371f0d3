#pragma once

#include <glm/vec2.hpp>

// The screen the game lays itself out on: always portrait, `Width` pixels wide and `MinHeight` to `MaxHeight` high,
// origin at the bottom left. Its height follows the window's aspect, and it is scaled to fit the window, centred,
// with bars on the two sides that are left over. It is a static of the application (`Screen::Get()`); the host
// gives it the window's size when it opens and on every resize. Until then the window is exactly 1080 x 1920.
//
// Window coordinates are those of the pointer: origin at the top left, y down, in the window system's units, which
// on a high-density display are fewer than the drawable's pixels.
namespace Engine {

enum class ScreenOrientation { Portrait };

// In screen pixels: the bottom left corner and the size.
struct ScreenRect {
    glm::vec2 position{};
    glm::vec2 size{};
};

// In drawable pixels, from the bottom left, as the graphics viewport takes it.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Screen {
public:
    static constexpr int Width = 1080;
    static constexpr int MinHeight = 1920;
    static constexpr int MaxHeight = 2400;

    Screen();

    // The running application's.
    [[nodiscard]] static Screen& Get();

    // A size with no area (a minimised window) is ignored: the screen stays as it was.
    void SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    [[nodiscard]] glm::ivec2 GetWindowSize() const { return _windowSize; }
    [[nodiscard]] glm::ivec2 GetDrawableSize() const { return _drawableSize; }

    // The screen
    [[nodiscard]] int GetWidth() const { return Width; }
    [[nodiscard]] int GetHeight() const { return _height; }
    [[nodiscard]] glm::vec2 GetSize() const { return {Width, _height}; }
    // Where nothing of the device covers the screen: all of it on a desktop.
    [[nodiscard]] ScreenRect GetSafeArea() const { return {{0, 0}, GetSize()}; }
    [[nodiscard]] ScreenOrientation GetOrientation() const { return ScreenOrientation::Portrait; }
    // Where to draw the screen in the window.
    [[nodiscard]] Viewport GetViewport() const { return _viewport; }

    // Window coordinates to screen pixels. A point in a bar or outside the window is not on the screen: `TryMap`
    // refuses it (the host ignores presses there) and `Clamp` gives the nearest edge (for moves and releases, so a
    // drag that leaves the screen ends on its edge).
    [[nodiscard]] bool TryMapWindowToScreen(glm::vec2 windowPoint, glm::vec2& screenPoint) const;
    [[nodiscard]] glm::vec2 ClampWindowToScreen(glm::vec2 windowPoint) const;
    [[nodiscard]] glm::vec2 MapScreenToWindow(glm::vec2 screenPoint) const;

private:
    // Maps without clamping.
    [[nodiscard]] glm::dvec2 MapUnclamped(glm::vec2 windowPoint) const;

    glm::ivec2 _windowSize{Width, MinHeight};
    glm::ivec2 _drawableSize{Width, MinHeight};
    int _height = MinHeight;
    double _scale = 1;         // window units per screen pixel
    glm::dvec2 _offset{0, 0};  // the screen's top left corner, in window coordinates
    Viewport _viewport{0, 0, Width, MinHeight};
};

}  // namespace Engine
