#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// A behaviour on a scene object. The engine calls its hooks:
//   OnCreated      when its object is created (an inactive one: when first activated), after injection
//   OnActivated    each time it becomes active and enabled; OnDeactivated when it stops being so
//   OnStarted      once, before its first frame, after whoever made it has placed and filled it
//   OnFrame        every frame while active and enabled (a type that does not override it costs nothing)
//   OnDestroyed    at the end of the frame in which it or its object was destroyed
//   OnPaused, OnFocusChanged, OnQuit   from the host
// A type may declare `static constexpr int ExecutionOrder = N;`: lower runs first, ties by creation order.
// An exception from a hook is logged once as an error and the frame goes on.
namespace Engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    // The object this component is on; throws `DeadReferenceError` once that is gone.
    [[nodiscard]] SceneObject& GetObject() const;
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const { return _activated; }
    [[nodiscard]] bool IsStarted() const { return _started; }

    [[nodiscard]] int GetExecutionOrder() const { return _order; }
    [[nodiscard]] std::string_view GetTypeName() const { return _typeName; }

    // Destroys this component alone at the end of the frame.
    void Destroy();

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnStarted() {}
    // A type that does not override this is called once, then never again.
    virtual void OnFrame() { _hasFrame = false; }
    virtual void OnDestroyed() {}
    virtual void OnPaused(bool paused) { (void)paused; }
    virtual void OnFocusChanged(bool focused) { (void)focused; }
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    SceneObject* _object = nullptr;
    std::weak_ptr<Object> _objectLife;
    std::string_view _typeName;
    std::vector<InjectRequest> _pendingInjections;
    uint64_t _sequence = 0;
    int _order = 0;
    bool _hasFrame = true;
    bool _enabled = true;
    bool _created = false;
    bool _activated = false;
    bool _started = false;
    bool _startQueued = false;
    bool _inFrameList = false;
    bool _destroyQueued = false;
};

namespace Detail {
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}
}  // namespace Detail

}  // namespace Engine
