/*
 * Copies the main camera's state into the view; the viewport and pixel scale must be set first,
 * because MapScreenRect uses them.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/render/FrameView.h"
#include "engine/scene/Transform.h"

namespace Engine {

bool FrameView::ReadMainCamera() {
    Camera* camera = Camera::GetMain();
    hasCamera = camera != nullptr;
    // The other camera fields keep their earlier values here, so readers check hasCamera first, as
    // DrawWorldLists does.
    if (!camera) return false;
    const ScreenRect& rect = camera->GetPixelRect();
    cameraViewport = MapScreenRect({static_cast<int>(rect.position.x), static_cast<int>(rect.position.y),
                                    static_cast<int>(rect.size.x), static_cast<int>(rect.size.y)});
    view = camera->GetViewMatrix();
    projection = camera->GetProjectionMatrix();
    // Applies the view first, then the projection.
    viewProjection = projection * view;
    const Transform& transform = camera->GetTransform();
    glm::quat rotation = transform.GetRotation();
    cameraPosition = transform.GetPosition();
    // The camera's local axes turned into world space, with +z as forward.
    cameraRight = rotation * glm::vec3(1, 0, 0);
    cameraUp = rotation * glm::vec3(0, 1, 0);
    cameraForward = rotation * glm::vec3(0, 0, 1);
    halfExtents = camera->GetHalfExtents();
    nearPlane = camera->GetNearClipPlane();
    farPlane = camera->GetFarClipPlane();
    return true;
}

}  // namespace Engine
