#pragma once

#include "engine/di/Inject.h"

// Makes the level from its loaded template in the active scene, through its container, so the template's components
// are injected, and makes it the current level at once, before anything on it starts. A template whose root has no
// `Level` is a `ContentError`, and its copy is destroyed.
namespace Gameplay {

class Level;
class LevelReference;
struct LevelParams;

class LevelCustomFactory final {
public:
    Level& Create(const LevelParams& params);

private:
    Engine::Inject<LevelReference> _levelReference;
};

}  // namespace Gameplay
