#pragma once

// A service's frame hook. The container calls it once a frame, after the pending starts and before the tasks, in
// binding order, from its start until it ends. Only a binding that exposes this interface gets the call.
namespace Engine {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Engine
