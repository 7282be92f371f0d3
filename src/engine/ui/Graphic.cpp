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
    if (Canvas* canvas = GetCanvas()) canvas->MarkFillDirty();
}

void Graphic::SetLayoutDirty() {
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty();
}

void Graphic::OnActivated() {
    RectTransform::Of(GetObject());
    SetVerticesDirty();
}

void Graphic::OnDeactivated() {
    SetVerticesDirty();
}

}  // namespace Engine
