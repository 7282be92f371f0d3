#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"

// A transparent image over the whole screen that takes every press while the tutorial drives the game, so that the
// interface below it does not. At most one exists: creating it again returns the same object until it is deleted
// (or destroyed with its parent). It is laid under `UITargets`' parent, as that parent's last child.
namespace Engine {
class SceneObject;
}

namespace Utilities {

class UITargets;

class ImageOverlap {
public:
    // Throws `InvalidOperationError` when `UITargets` has no living parent for it.
    Engine::SceneObject& CreateImageOverlap();
    // Nothing when there is no overlay.
    void DeleteImageOverlap();

private:
    Engine::Inject<UITargets> _uiTargets;
    Engine::Ref<Engine::SceneObject> _imageOverlap;
};

}  // namespace Utilities
