/*
 * Creates and deletes a single overlay object, remembered in `_imageOverlap`. Creation hands back
 * the remembered object while it is usable and otherwise builds a new one under the parent that
 * `UITargets` names. Deletion clears the reference, so the next creation builds again.
 */
#include "utilities/overlay/ImageOverlap.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "utilities/overlay/UITargets.h"

namespace Utilities {

namespace {
constexpr const char* OverlayName = "ImageOverlap";
constexpr glm::vec4 Transparent{0, 0, 0, 0};
}  // namespace

Engine::SceneObject& ImageOverlap::CreateImageOverlap() {
    Engine::SceneObject* existing = _imageOverlap.TryGet();
    // An overlay queued for destruction elsewhere can still be reached here; returning it would
    // give the caller an object about to vanish.
    if (existing && !existing->IsDestroyQueued()) return *existing;
    Engine::SceneObject* parent = _uiTargets->GetOverlapParent();
    // Checked before anything is created, so a failure leaves no stray object in the scene.
    if (!parent || !parent->GetScene())
        throw Engine::InvalidOperationError(
            fmt::format("The {} has no place: UITargets' parent is not set, or not in a scene", OverlayName));
    Engine::SceneObject& overlay = parent->GetScene()->CreateObject(OverlayName);
    overlay.SetParent(parent, true);
    auto& image = overlay.AddComponent<Engine::Image>();
    Engine::RectTransform& rect = Engine::RectTransform::Of(overlay);
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(Engine::Screen::Get().GetSize());
    image.SetColour(Transparent);
    _imageOverlap = Engine::Ref<Engine::SceneObject>(&overlay);
    return overlay;
}

void ImageOverlap::DeleteImageOverlap() {
    if (Engine::SceneObject* overlay = _imageOverlap.TryGet()) overlay->Destroy();
    // Forgotten now, though it goes at the end of the frame: a new one may be made at once.
    _imageOverlap.Reset();
}

}  // namespace Utilities
