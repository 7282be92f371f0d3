#pragma once

#include <memory>

// The base of everything whose life the engine tracks: scene objects, components and the services that want their
// subscriptions dropped when they go. An object is owned through `std::shared_ptr` (the engine makes them so) and is
// "destroyed" when the engine says so, which may be long before its memory is freed: a task that still runs on it
// keeps the memory, never the object's place in the game. A `Ref` keeps neither; it only knows when the object went.
namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True once the engine destroyed the object. Its memory stays valid while anybody holds it.
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }

protected:
    Object() = default;
    void MarkDestroyed() { _destroyed = true; }

private:
    friend class Container;  // marks the services it frees
    bool _destroyed = false;
};

}  // namespace Engine
