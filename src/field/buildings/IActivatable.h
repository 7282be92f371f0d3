#pragma once

#include "engine/tasks/Task.h"

// A building that opens on request: a border, the level exit, a factory. `auto` is the level's restore reopening it,
// which hands out no cards or chest. Answers whether it opened (a factory also when it is already opening).
namespace Gameplay {

class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual Engine::Task<bool> ActivateTask(bool autoActivation) = 0;
};

}  // namespace Gameplay
