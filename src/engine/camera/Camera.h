#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/host/Screen.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

// What the player sees: an orthographic view along its object's forward (local +z), with local +y up the screen and
// local +x to the right. Its picture fills a rectangle of the screen, in pixels; the screen is portrait, 1080 wide and
// 1920 to 2400 high, with its origin at the bottom left.
//
// Points convert between three spaces: the world; the viewport, 0..1 across the camera's rectangle; the screen, in
// pixels. In each, z is the distance from the camera along its forward. The camera reads its transform on every call,
// so moving it takes effect at once; it ignores its object's scale.
//
// The main camera is the first active and enabled camera marked main, in the order they became active.
namespace Engine {

template <class T>
class Fields;

class Camera final : public Component {
public:
    static void DescribeFields(Fields<Camera>& fields);

    // The screen the sizes are written for: the shortest the game sees. A camera that keeps its width shows on
    // every screen the width that its orthographic size shows on this one.
    static constexpr float ReferenceAspect = 1080.0f / 1920.0f;

    Camera() = default;
    ~Camera() override;

    // The main camera, or null when no active camera is marked main (or no application runs).
    [[nodiscard]] static Camera* GetMain();
    [[nodiscard]] bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    // The lens
    // Half the height of the view in world units (on the reference screen, for a camera that keeps its width).
    [[nodiscard]] float GetOrthographicSize() const { return _orthographicSize; }
    // Throws `ArgumentOutOfRangeError` unless the size is above 0.
    void SetOrthographicSize(float size);
    [[nodiscard]] bool IsWidthKept() const { return _widthKept; }
    void SetWidthKept(bool kept) { _widthKept = kept; }
    [[nodiscard]] float GetNearClipPlane() const { return _near; }
    [[nodiscard]] float GetFarClipPlane() const { return _far; }
    // Distances along the forward; throws `ArgumentOutOfRangeError` unless near < far.
    void SetClipPlanes(float near, float far);
    // The whole screen unless a rectangle was set.
    [[nodiscard]] ScreenRect GetPixelRect() const;
    // Throws `ArgumentOutOfRangeError` for an empty rectangle.
    void SetPixelRect(const ScreenRect& rect);
    // Width over height of the rectangle.
    [[nodiscard]] float GetAspect() const {
        ScreenRect rect = GetPixelRect();
        return rect.size.x / rect.size.y;
    }
    // Half the width and half the height of what the camera shows, in world units.
    [[nodiscard]] glm::vec2 GetHalfExtents() const;

    // Conversions
    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(const glm::vec3& point) const;
    // The ray along the forward that starts on the near plane under a screen point.
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& point) const;

    // For drawing, in OpenGL's conventions: the view looks down -z and clip space runs from -1 to 1 in x, y and z.
    // The view matrix mirrors z, since this camera looks along its +z: faces wound anticlockwise in the world show
    // clockwise on the screen.
    [[nodiscard]] glm::mat4 GetViewMatrix() const;
    [[nodiscard]] glm::mat4 GetProjectionMatrix() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    class Registry;
    friend class Registry;

    // The camera's place and facing in the world, without scale.
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    [[nodiscard]] Pose GetPose() const;

    float _orthographicSize = 5;
    float _near = 0.3f;
    float _far = 1000;
    std::optional<ScreenRect> _pixelRect;
    bool _widthKept = false;
    bool _main = false;
    Registry* _registry = nullptr;  // the active cameras' list, while this one is in it
};

}  // namespace Engine
