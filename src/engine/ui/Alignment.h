#pragma once

#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"
#include "engine/ui/Rect.h"

// Where something sits in the space it is given: one of nine points of a rectangle, by row from the top. Layout
// groups align their children by it; text aligns its lines by it.
namespace Engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How far along the axis the aligned point lies: 0 at the left or the bottom, 1 at the right or the top.
[[nodiscard]] constexpr float GetAlignmentFraction(Alignment alignment, RectAxis axis) {
    int index = static_cast<int>(alignment);
    if (axis == RectAxis::Horizontal) return static_cast<float>(index % 3) * 0.5f;
    return 1 - static_cast<float>(index / 3) * 0.5f;
}

template <>
struct EnumNames<Alignment> {
    static constexpr std::pair<Alignment, std::string_view> members[] = {
        {Alignment::UpperLeft, "UpperLeft"},       {Alignment::UpperCenter, "UpperCenter"},
        {Alignment::UpperRight, "UpperRight"},     {Alignment::MiddleLeft, "MiddleLeft"},
        {Alignment::MiddleCenter, "MiddleCenter"}, {Alignment::MiddleRight, "MiddleRight"},
        {Alignment::LowerLeft, "LowerLeft"},       {Alignment::LowerCenter, "LowerCenter"},
        {Alignment::LowerRight, "LowerRight"}};
};

}  // namespace Engine
