#pragma once

#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"
#include "engine/tween/Ease.h"

// The names by which content writes an easing curve ("OutBack"), as the curves are named in code.
namespace Engine {

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<Ease, std::string_view> members[] = {
        {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"}, {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},   {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},
        {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
        {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"}, {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"}};
};

}  // namespace Engine
