/*
 * Both getters share one lookup that searches the object on first use and then answers from a
 * cached reference.
 */
#include "ui/world/GameCanvas.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Gameplay {

namespace {

template <class T>
T& FindOwn(Engine::SceneObject& object, Engine::Ref<T>& cache, const char* what) {
    // A cached component that has since gone yields null here, so the search runs again instead of
    // returning a dangling reference.
    if (T* cached = cache.TryGet()) return *cached;
    T* found = object.GetComponent<T>();
    if (!found)
        throw Engine::InvalidOperationError(std::string("The game canvas '") + object.GetName() + "' has no " + what);
    cache = Engine::Ref<T>(found);
    return *found;
}

}  // namespace

Engine::Canvas& GameCanvas::GetCanvas() {
    return FindOwn(GetObject(), _canvas, "canvas");
}

Engine::RectTransform& GameCanvas::GetRectTransform() {
    return FindOwn(GetObject(), _rectTransform, "rectangle");
}

}  // namespace Gameplay
