/*
 * Lets a component reach its object, and passes changes of its enabled state and its destruction
 * on to the scene manager, which runs the hooks.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

SceneObject& Component::GetObject() const {
    if (!_object || _objectLife.expired() || _object->IsDestroyed())
        throw DeadReferenceError(std::string("The object of a ").append(_typeName).append(" is gone"));
    return *_object;
}

Transform& Component::GetTransform() const {
    return GetObject().GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Outside a scene only the flag changes; ActivateComponent reads it once the component is
    // activated.
    if (IsDestroyed() || !_object || !_object->GetScene()) return;
    SceneManager& manager = _object->GetScene()->GetManager();
    if (enabled) {
        manager.ActivateComponent(*this);
    } else {
        manager.DeactivateComponent(*this);
    }
}

void Component::Destroy() {
    if (IsDestroyed() || _destroyQueued) return;
    _destroyQueued = true;
    if (_object && !_objectLife.expired() && _object->GetScene()) {
        _object->GetScene()->GetManager().QueueDestroy(std::static_pointer_cast<Component>(shared_from_this()));
    } else {
        // Without a scene there is no manager to queue with, so it is marked at once and no
        // OnDestroyed runs here.
        MarkDestroyed();
    }
}

}  // namespace Engine
