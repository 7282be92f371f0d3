#pragma once

#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// The directions from a grid cell to its neighbours, and the cell itself. The numbers are stored in save records.
namespace Utilities {

enum class SideType {
    Center = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
    UpRight = 5,
    DownRight = 6,
    DownLeft = 7,
    UpLeft = 8,
};

}  // namespace Utilities

template <>
struct Engine::EnumNames<Utilities::SideType> {
    static constexpr std::pair<Utilities::SideType, std::string_view> members[] = {
        {Utilities::SideType::Center, "Center"},       {Utilities::SideType::Up, "Up"},
        {Utilities::SideType::Right, "Right"},         {Utilities::SideType::Down, "Down"},
        {Utilities::SideType::Left, "Left"},           {Utilities::SideType::UpRight, "UpRight"},
        {Utilities::SideType::DownRight, "DownRight"}, {Utilities::SideType::DownLeft, "DownLeft"},
        {Utilities::SideType::UpLeft, "UpLeft"}};
};
