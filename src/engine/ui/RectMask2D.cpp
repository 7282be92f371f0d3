/*
 * Gives the masked object a RectTransform on activation, and tells its canvas, if any, to refill
 * whenever masking starts or stops.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask2D::OnActivated() {
    RectTransform::Of(GetObject());
    MarkChanged();
}

void RectMask2D::OnDeactivated() {
    MarkChanged();
}

void RectMask2D::MarkChanged() {
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkFillDirty(GetObject());
}

}  // namespace Engine
