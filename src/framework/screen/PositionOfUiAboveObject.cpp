/*
 * Scales a world point's viewport coordinates by the canvas's size and shifts them by half of it;
 * the transform overload passes its world position to the point overload.
 */
#include "framework/screen/PositionOfUiAboveObject.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Brennic {

glm::vec2 PositionOfUiAboveObject::GetAnchoredPosition(const Engine::Camera& camera,
                                                       const Engine::RectTransform& canvasRect,
                                                       const glm::vec3& worldPosition) {
    glm::vec3 viewport = camera.WorldToViewportPoint(worldPosition);
    glm::vec2 size = canvasRect.GetSize();
    // On a canvas 800 wide, a viewport x of 0.75 gives 600 - 400 = 200, and 0.5 gives 0, the
    // centre.
    return {size.x * viewport.x - size.x * 0.5f, size.y * viewport.y - size.y * 0.5f};
}

glm::vec2 PositionOfUiAboveObject::GetAnchoredPosition(const Engine::Camera& camera,
                                                       const Engine::RectTransform& canvasRect,
                                                       const Engine::Transform& target) {
    return GetAnchoredPosition(camera, canvasRect, target.GetPosition());
}

}  // namespace Brennic
