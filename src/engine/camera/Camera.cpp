/*
 * Maps points between the world, the viewport and the screen for an orthographic view, and builds
 * the matching matrices. Screen conversions pass through the viewport, whose scale comes from
 * GetHalfExtents, which itself depends on the aspect of the pixel rectangle; a new rectangle or
 * size therefore reaches points, rays and projection alike. Active cameras list themselves in a
 * Registry held by the application, and GetMain searches that list.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Camera::DescribeFields(Fields<Camera>& fields) {
    fields.Add("orthographicSize", &Camera::_orthographicSize);
    fields.Add("near", &Camera::_near);
    fields.Add("far", &Camera::_far);
    fields.Add("widthKept", &Camera::_widthKept);
    fields.Add("main", &Camera::_main);
}

// The active cameras in the order they became active; an application static, so that it ends with the application.
class Camera::Registry {
public:
    ~Registry() {
        // A camera can outlive the list; clearing its pointer keeps ~Camera and OnDeactivated from
        // touching a destroyed vector.
        for (Camera* camera : cameras) camera->_registry = nullptr;
    }
    std::vector<Camera*> cameras;
};

Camera::~Camera() {
    // Destroyed while still listed, a camera must leave, or GetMain would read a dangling pointer.
    if (_registry) std::erase(_registry->cameras, this);
}

Camera* Camera::GetMain() {
    Application* application = Application::TryGet();
    if (!application) return nullptr;
    for (Camera* camera : application->GetStatic<Registry>().cameras) {
        if (camera->_main) return camera;
    }
    return nullptr;
}

void Camera::OnActivated() {
    if (_registry) return;
    _registry = &Application::Get().GetStatic<Registry>();
    // Joining at the end means that a camera switched off and on again now comes after other
    // cameras marked main.
    _registry->cameras.push_back(this);
}

void Camera::OnDeactivated() {
    if (!_registry) return;
    std::erase(_registry->cameras, this);
    _registry = nullptr;
}

// --- The lens --------------------------------------------------------------------------------------------------

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw ArgumentOutOfRangeError("A camera's orthographic size must be above 0");
    _orthographicSize = size;
}

void Camera::SetClipPlanes(float near, float far) {
    if (!(near < far)) throw ArgumentOutOfRangeError("A camera's near plane must come before its far plane");
    _near = near;
    _far = far;
}

ScreenRect Camera::GetPixelRect() const {
    if (_pixelRect) return *_pixelRect;
    // Without an application there is no screen to ask, so the shortest one stands in and
    // conversions still work.
    return {{0, 0}, Application::TryGet() ? Screen::Get().GetSize() : glm::vec2(Screen::Width, Screen::MinHeight)};
}

void Camera::SetPixelRect(const ScreenRect& rect) {
    if (!(rect.size.x > 0 && rect.size.y > 0)) throw ArgumentOutOfRangeError("A camera's rectangle cannot be empty");
    _pixelRect = rect;
}

glm::vec2 Camera::GetHalfExtents() const {
    float aspect = GetAspect();
    // Dividing by the aspect here cancels out in the width below. With size 5 on 1080 x 2400 the
    // aspect is 0.45, so half the height is 5 * 0.5625 / 0.45 = 6.25 and half the width 2.8125,
    // the same as on 1080 x 1920.
    float halfHeight = _widthKept ? _orthographicSize * ReferenceAspect / aspect : _orthographicSize;
    return {halfHeight * aspect, halfHeight};
}

Camera::Pose Camera::GetPose() const {
    const Transform& transform = GetTransform();
    return {transform.GetPosition(), transform.GetRotation()};
}

// --- Conversions -----------------------------------------------------------------------------------------------

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& point) const {
    Pose pose = GetPose();
    // The conjugate undoes the rotation only while the quaternion has unit length.
    glm::vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    glm::vec2 half = GetHalfExtents();
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& point) const {
    Pose pose = GetPose();
    glm::vec2 half = GetHalfExtents();
    glm::vec3 local((point.x - 0.5f) * 2 * half.x, (point.y - 0.5f) * 2 * half.y, point.z);
    return pose.position + pose.rotation * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& point) const {
    ScreenRect rect = GetPixelRect();
    return {rect.position + glm::vec2(point) * rect.size, point.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& point) const {
    ScreenRect rect = GetPixelRect();
    return {(glm::vec2(point) - rect.position) / rect.size, point.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& point) const {
    // The near distance passed as z puts the origin on the near plane. The direction is the same
    // for every point, as the view has no perspective.
    glm::vec3 origin = ScreenToWorldPoint({point, _near});
    return Ray(origin, GetPose().rotation * glm::vec3(0, 0, 1));
}

// --- Drawing ---------------------------------------------------------------------------------------------------

glm::mat4 Camera::GetViewMatrix() const {
    Pose pose = GetPose();
    glm::mat4 worldToCamera =
        glm::mat4_cast(glm::conjugate(pose.rotation)) * glm::translate(glm::mat4(1), -pose.position);
    // The mirror comes last, in camera space: a point 10 ahead ends at z = -10, where glm::ortho
    // expects what lies between the near and far distances.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 Camera::GetProjectionMatrix() const {
    glm::vec2 half = GetHalfExtents();
    return glm::ortho(-half.x, half.x, -half.y, half.y, _near, _far);
}

}  // namespace Engine
