#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes the decorations the level file lists, under the level's grid parent, at their position and rotation.
namespace Gameplay {

class Environment;
struct EnvironmentParams;

class EnvironmentCustomFactory final : public LevelObjectFactory {
public:
    Environment& Create(const EnvironmentParams& params);
};

}  // namespace Gameplay
