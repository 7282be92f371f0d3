#pragma once

#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"
#include "engine/scene/SceneManager.h"

// How content writes a scene load's mode.
namespace Engine {

template <>
struct EnumNames<LoadSceneMode> {
    static constexpr std::pair<LoadSceneMode, std::string_view> members[] = {{LoadSceneMode::Single, "Single"},
                                                                             {LoadSceneMode::Additive, "Additive"}};
};

}  // namespace Engine
