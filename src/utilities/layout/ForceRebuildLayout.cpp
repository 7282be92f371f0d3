/*
 * Rebuilds a layout at once or after a one-frame wait, with each wait tied to a token from
 * `_delayedRebuilds` so that deactivation can cancel it.
 */
#include "utilities/layout/ForceRebuildLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

// Requests are not merged: two calls in one frame start two waits and two rebuilds.
void ForceRebuildLayout::ManualRebuild() {
    if (!GetObject().IsActiveInHierarchy()) return;
    (void)RebuildNextFrame(_delayedRebuilds.GetToken());
}

Engine::RectTransform& ForceRebuildLayout::GetRT() {
    if (!_thisRectTransform) _thisRectTransform = Engine::RectTransform::Of(GetObject());
    return *_thisRectTransform;
}

void ForceRebuildLayout::OnActivated() {
    RebuildNow();
    (void)RebuildNextFrame(_delayedRebuilds.GetToken());
}

void ForceRebuildLayout::OnDeactivated() {
    _delayedRebuilds.Cancel();
    // The cancelled source is replaced so that waits started after the next activation get a fresh
    // token.
    _delayedRebuilds = Engine::CancellationSource();
}

void ForceRebuildLayout::RebuildNow() {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRT());
}

Engine::Task<> ForceRebuildLayout::RebuildNextFrame(Engine::CancellationToken token) {
    co_await Engine::NextFrame(token);
    // The object may have changed during the wait, so its state is tested again.
    if (IsDestroyed() || !GetObject().IsActiveInHierarchy()) co_return;
    RebuildNow();
}

}  // namespace Utilities
