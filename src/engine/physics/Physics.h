#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Ray.h"

// The colliders of the running game and the rays cast against them. Every active and enabled `BoxCollider` is in
// one flat list here: it joins when it becomes active and leaves when it stops, so the list never holds a dead one.
// A query reads each transform as it is at that moment (a collider moved this frame is hit at its new place) and
// recomputes a collider's cached inverse only when the transform's version says it moved. Hits point at colliders
// and objects that stay valid for the rest of the frame, since destruction waits for its end; keep a `Ref` for longer.
// The service is an application static: `Physics::Get()`.
namespace Engine {

class BoxCollider;
class SceneObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
    glm::vec3 point{0};
    // The outward normal of the face the ray entered, in world space; for a ray that starts inside, against the ray.
    glm::vec3 normal{0};
    // From the ray's origin along its direction; 0 for a ray that starts inside the box.
    float distance = 0;
};

class Physics {
public:
    Physics() = default;
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The running application's physics; throws `InvalidOperationError` when no application runs.
    [[nodiscard]] static Physics& Get();

    // The nearest collider on one of the mask's layers that the ray meets within `maxDistance`.
    [[nodiscard]] bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit);
    // Every such collider, nearest first (ties in the order they became active); `hits` is cleared first.
    size_t RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits);

    [[nodiscard]] size_t GetColliderCount() const { return _bodies.size(); }

private:
    friend class BoxCollider;

    // A collider as every query reads it: its object (for the layer and the transform's version) and its world
    // bounds. Kept apart from the rest of its data, so that the pass over all colliders reads as little as it can.
    struct Body {
        SceneObject* object;
        uint64_t version;    // the transform's when the bounds and the shape were computed; 0 forces a refresh
        float bounds[2][3];  // the lowest and the highest corner of the box in world space, a little enlarged
    };
    // What only the colliders whose bounds the ray crosses need.
    struct Shape {
        BoxCollider* collider;
        glm::mat4 worldToLocal;
        glm::vec3 boxMin;  // in the object's local space
        glm::vec3 boxMax;
    };
    // The ray as the bounds test wants it, computed once a query.
    struct Probe {
        glm::vec3 origin;
        glm::vec3 direction;
        float inverseDirection[3];
        int nearSide[3];  // which corner of the bounds the ray meets first along each axis
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void MarkShapeChanged(const BoxCollider& collider);

    // Calls `onHit(index, hit)` for each collider the ray enters within the limit; it returns the new limit.
    template <class OnHit>
    void Cast(const Ray& ray, float maxDistance, uint32_t layerMask, OnHit&& onHit);
    void Refresh(size_t index);
    [[nodiscard]] static bool CrossesBounds(const Body& body, const Probe& probe, float maxDistance);
    // Fills the distance and normal of `hit` when the ray enters the box within `maxDistance`.
    [[nodiscard]] static bool HitsBox(const Shape& shape, const Probe& probe, float maxDistance, RaycastHit& hit);

    std::vector<Body> _bodies;
    std::vector<Shape> _shapes;  // beside the bodies, index for index
};

}  // namespace Engine
