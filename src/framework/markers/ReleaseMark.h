#pragma once

#include "engine/scene/Component.h"

// Marks an object that belongs to the released game; a tag that tools and content look for, with no behaviour.
namespace Brennic {

class ReleaseMark final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -100000;
};

}  // namespace Brennic
