#include "engine/physics/Physics.h"

#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// The world bounds only decide which boxes get the exact test, so they are grown enough that rounding cannot make
// them miss a ray that grazes the box.
constexpr float BoundsMargin = 1e-4f;

// Unlike std::max and std::min, these keep `kept` when `offered` is NaN: an axis that the ray runs along exactly on
// a bound's plane then limits nothing.
float Raise(float kept, float offered) {
    return offered > kept ? offered : kept;
}
float Lower(float kept, float offered) {
    return offered < kept ? offered : kept;
}

}  // namespace

Physics& Physics::Get() {
    return Application::Get().GetStatic<Physics>();
}

Physics::~Physics() {
    for (Shape& shape : _shapes) shape.collider->_physics = nullptr;
}

// --- Queries ---------------------------------------------------------------------------------------------------

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    size_t nearest = _bodies.size();
    Cast(ray, maxDistance, layerMask, [&](size_t index, const RaycastHit& candidate) {
        // An equally near box that became active later does not replace the first.
        if (nearest == _bodies.size() || candidate.distance < hit.distance) {
            nearest = index;
            hit.distance = candidate.distance;
            hit.normal = candidate.normal;
        }
        return hit.distance;
    });
    if (nearest == _bodies.size()) return false;
    hit.collider = _shapes[nearest].collider;
    hit.object = _bodies[nearest].object;
    hit.point = ray.GetPoint(hit.distance);
    return true;
}

size_t Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits) {
    hits.clear();
    Cast(ray, maxDistance, layerMask, [&](size_t index, const RaycastHit& candidate) {
        RaycastHit& hit = hits.emplace_back(candidate);
        hit.collider = _shapes[index].collider;
        hit.object = _bodies[index].object;
        hit.point = ray.GetPoint(hit.distance);
        return maxDistance;
    });
    // Insertion sort: stable without a buffer, and the hits of one ray are few.
    for (size_t i = 1; i < hits.size(); ++i) {
        RaycastHit moving = hits[i];
        size_t j = i;
        for (; j > 0 && hits[j - 1].distance > moving.distance; --j) hits[j] = hits[j - 1];
        hits[j] = moving;
    }
    return hits.size();
}

template <class OnHit>
void Physics::Cast(const Ray& ray, float maxDistance, uint32_t layerMask, OnHit&& onHit) {
    if (!(maxDistance >= 0)) return;
    Probe probe{ray.origin, ray.direction, {}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        float component = ray.direction[axis];
        probe.inverseDirection[axis] = component != 0 ? 1 / component : std::copysign(Infinity, component);
        probe.nearSide[axis] = std::signbit(component) ? 1 : 0;
    }
    RaycastHit candidate;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        Body& body = _bodies[i];
        if (!LayerMask::Contains(layerMask, body.object->GetLayer())) continue;
        if (body.version != body.object->GetTransform().GetVersion()) Refresh(i);
        if (!CrossesBounds(body, probe, maxDistance)) continue;
        if (!HitsBox(_shapes[i], probe, maxDistance, candidate)) continue;
        maxDistance = onHit(i, candidate);
    }
}

bool Physics::CrossesBounds(const Body& body, const Probe& probe, float maxDistance) {
    float enter = 0;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        int near = probe.nearSide[axis];
        float inverse = probe.inverseDirection[axis];
        enter = Raise(enter, (body.bounds[near][axis] - probe.origin[axis]) * inverse);
        exit = Lower(exit, (body.bounds[1 - near][axis] - probe.origin[axis]) * inverse);
    }
    return enter <= exit;
}

bool Physics::HitsBox(const Shape& shape, const Probe& probe, float maxDistance, RaycastHit& hit) {
    // An affine map keeps the ray's parameter: a distance along the local ray is the same distance in the world.
    glm::vec3 origin = glm::vec3(shape.worldToLocal * glm::vec4(probe.origin, 1));
    glm::vec3 direction = glm::mat3(shape.worldToLocal) * probe.direction;
    float enter = -Infinity;
    float exit = Infinity;
    int enterAxis = 0;
    float enterSide = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < shape.boxMin[axis] || origin[axis] > shape.boxMax[axis]) return false;
            continue;
        }
        float toMin = (shape.boxMin[axis] - origin[axis]) / direction[axis];
        float toMax = (shape.boxMax[axis] - origin[axis]) / direction[axis];
        float side = -1;  // running up the axis, the ray enters through the lower face
        if (toMin > toMax) {
            std::swap(toMin, toMax);
            side = 1;
        }
        if (toMin > enter) {
            enter = toMin;
            enterAxis = axis;
            enterSide = side;
        }
        exit = std::min(exit, toMax);
        if (enter > exit) return false;
    }
    if (exit < 0 || enter > maxDistance) return false;
    if (enter < 0) {
        hit.distance = 0;
        hit.normal = -probe.direction;
        return true;
    }
    glm::vec3 localNormal(0);
    localNormal[enterAxis] = enterSide;
    // Normals go by the inverse transpose, so that they stay square to the faces of a box that a parent's uneven
    // scale has sheared.
    hit.distance = enter;
    hit.normal = glm::normalize(glm::transpose(glm::mat3(shape.worldToLocal)) * localNormal);
    return true;
}

// --- Colliders -------------------------------------------------------------------------------------------------

void Physics::Refresh(size_t index) {
    Body& body = _bodies[index];
    Shape& shape = _shapes[index];
    const Transform& transform = body.object->GetTransform();
    const BoxCollider& collider = *shape.collider;
    body.version = transform.GetVersion();
    glm::vec3 half = collider.GetSize() * 0.5f;
    shape.boxMin = collider.GetCenter() - half;
    shape.boxMax = collider.GetCenter() + half;
    const glm::mat4& localToWorld = transform.GetLocalToWorld();
    glm::mat3 linear(localToWorld);
    float determinant = glm::determinant(linear);
    glm::vec3 low(Infinity);
    glm::vec3 high(-Infinity);
    // A box scaled to nothing along an axis has no inverse; its empty bounds keep every ray off it.
    if (std::abs(determinant) > 0 && std::isfinite(determinant)) {
        shape.worldToLocal = glm::inverse(localToWorld);
        glm::vec3 center = glm::vec3(localToWorld * glm::vec4(collider.GetCenter(), 1));
        glm::vec3 extent = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
        glm::vec3 margin = (extent + glm::abs(center) + 1.0f) * BoundsMargin;
        low = center - extent - margin;
        high = center + extent + margin;
    }
    for (int axis = 0; axis < 3; ++axis) {
        body.bounds[0][axis] = low[axis];
        body.bounds[1][axis] = high[axis];
    }
}

void Physics::Add(BoxCollider& collider) {
    _bodies.push_back({&collider.GetObject(), 0, {}});
    _shapes.push_back({&collider, glm::mat4(1), glm::vec3(0), glm::vec3(0)});
}

void Physics::Remove(BoxCollider& collider) {
    for (size_t i = 0; i < _shapes.size(); ++i) {
        if (_shapes[i].collider != &collider) continue;
        _bodies.erase(_bodies.begin() + static_cast<ptrdiff_t>(i));
        _shapes.erase(_shapes.begin() + static_cast<ptrdiff_t>(i));
        return;
    }
}

void Physics::MarkShapeChanged(const BoxCollider& collider) {
    for (size_t i = 0; i < _shapes.size(); ++i) {
        if (_shapes[i].collider == &collider) _bodies[i].version = 0;
    }
}

}  // namespace Engine
