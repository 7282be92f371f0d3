#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// Marks an object that helps while the game is being made and has no place in play: it deactivates its object as
// soon as it is created, before the other components of its scene run.
namespace Brennic {

class DebugMark final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -100000;

protected:
    void OnCreated() override { GetObject().SetActive(false); }
};

}  // namespace Brennic
