/*
 * Fits a portrait screen of variable height into a window and converts points between the two.
 * `SetWindowSize` derives the height, scale, offset and viewport together, and the mapping methods
 * only read them. Pointer mapping uses window units, while the viewport is computed separately
 * from the drawable's pixels.
 */
#include "engine/host/Screen.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/app/Application.h"

namespace Engine {
namespace {

// Rounding slack for a point on the screen's very edge, in screen pixels.
constexpr double EdgeTolerance = 1e-3;

// Half to even; `value` is already within int range.
int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The screen height whose aspect is closest to the window's, within the portrait range.
int GetHeightFor(glm::ivec2 windowSize) {
    // A 500 x 1000 window gives 1080 * 1000 / 500 = 2160; a 1920 x 1080 one gives 607.5, which is
    // raised to 1920.
    double height = double(Screen::Width) * windowSize.y / windowSize.x;
    return RoundToInt(std::clamp(height, double(Screen::MinHeight), double(Screen::MaxHeight)));
}

double GetFitScale(glm::ivec2 area, int screenHeight) {
    return std::min(double(area.x) / Screen::Width, double(area.y) / screenHeight);
}

}  // namespace

Screen::Screen() {
    SetWindowSize(_windowSize, _drawableSize);
}

Screen& Screen::Get() {
    return Application::Get().GetStatic<Screen>();
}

void Screen::SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Keeps zero out of the divisions here and in `MapUnclamped`, so `_scale` stays positive.
    if (windowSize.x <= 0 || windowSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0) return;
    _windowSize = windowSize;
    _drawableSize = drawableSize;
    _height = GetHeightFor(windowSize);

    _scale = GetFitScale(windowSize, _height);
    // For a 1920 x 1080 window the scale is min(1.78, 0.5625) = 0.5625, the screen is 607.5 units
    // wide, and each side bar takes 656.25.
    _offset = (glm::dvec2(windowSize) - glm::dvec2(Width, _height) * _scale) / 2.0;

    double pixelScale = GetFitScale(drawableSize, _height);
    int width = std::min(RoundToInt(Width * pixelScale), drawableSize.x);
    int height = std::min(RoundToInt(_height * pixelScale), drawableSize.y);
    _viewport = {RoundToInt((drawableSize.x - width) / 2.0), RoundToInt((drawableSize.y - height) / 2.0), width,
                 height};
}

glm::dvec2 Screen::MapUnclamped(glm::vec2 windowPoint) const {
    glm::dvec2 fromTopLeft = (glm::dvec2(windowPoint) - _offset) / _scale;
    // Window y runs down and screen y runs up, hence the flip about the height.
    return {fromTopLeft.x, _height - fromTopLeft.y};
}

bool Screen::TryMapWindowToScreen(glm::vec2 windowPoint, glm::vec2& screenPoint) const {
    glm::dvec2 point = MapUnclamped(windowPoint);
    bool inside = point.x >= -EdgeTolerance && point.x <= Width + EdgeTolerance && point.y >= -EdgeTolerance &&
                  point.y <= _height + EdgeTolerance;
    if (!inside) return false;
    // Clamped because a point accepted within the tolerance may lie just outside; `screenPoint` is
    // left untouched when the point is refused.
    screenPoint = ClampWindowToScreen(windowPoint);
    return true;
}

glm::vec2 Screen::ClampWindowToScreen(glm::vec2 windowPoint) const {
    glm::dvec2 point = glm::clamp(MapUnclamped(windowPoint), glm::dvec2(0, 0), glm::dvec2(Width, _height));
    return glm::vec2(point);
}

glm::vec2 Screen::MapScreenToWindow(glm::vec2 screenPoint) const {
    glm::dvec2 fromTopLeft{screenPoint.x, _height - double(screenPoint.y)};
    return glm::vec2(fromTopLeft * _scale + _offset);
}

}  // namespace Engine
