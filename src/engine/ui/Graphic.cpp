/*
 * Passes a graphic's changes on to the canvas that draws it. Changes of look drop the cached mesh
 * and mark the fill dirty, while size changes go through the separate layout mark.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::SetColour(const glm::vec4& colour) {
    if (_colour == colour) return;
    _colour = colour;
    SetVerticesDirty();
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetObject());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindFor(GetObject());
}

bool Graphic::IsRaycastLocationValid(glm::vec2 localPoint) const {
    (void)localPoint;
    return true;
}

void Graphic::SetVerticesDirty() {
    // Dropped even when there is no canvas to tell, so an old mesh is not taken as valid later.
    _mesh.valid = false;
    if (Canvas* canvas = GetCanvas()) canvas->MarkFillDirty(GetObject());
}

void Graphic::SetLayoutDirty() {
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty(GetObject());
}

void Graphic::OnActivated() {
    // Called only for its effect: it gives the object a `RectTransform` if it has none.
    RectTransform::Of(GetObject());
    SetVerticesDirty();
}

void Graphic::OnDeactivated() {
    SetVerticesDirty();
}

}  // namespace Engine
