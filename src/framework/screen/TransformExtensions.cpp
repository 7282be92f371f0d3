/*
 * Reads and writes single coordinates of a transform's position. The setters all end in `SetWorld`
 * or `SetLocal`, which rewrite the whole position with one component replaced, and the scene
 * object overloads forward to the transform ones.
 */
#include "framework/screen/TransformExtensions.h"

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brennic {
namespace {

// `axis` indexes a glm::vec3, so it must be 0, 1 or 2 for x, y or z. From (1, 5, 3), axis 1 and
// value 2 give (1, 2, 3).
void SetWorld(Engine::Transform& transform, int axis, float value) {
    glm::vec3 position = transform.GetPosition();
    position[axis] = value;
    transform.SetPosition(position);
}

// Must read and write the local position alike; mixing in the world one would move a child whose
// parent is off the origin.
void SetLocal(Engine::Transform& transform, int axis, float value) {
    glm::vec3 position = transform.GetLocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}

}  // namespace

float GetX(const Engine::Transform& transform) {
    return transform.GetPosition().x;
}
float GetY(const Engine::Transform& transform) {
    return transform.GetPosition().y;
}
float GetZ(const Engine::Transform& transform) {
    return transform.GetPosition().z;
}
// Setting several coordinates one by one writes the position each time, so the object passes
// through the places between.
void SetX(Engine::Transform& transform, float x) {
    SetWorld(transform, 0, x);
}
void SetY(Engine::Transform& transform, float y) {
    SetWorld(transform, 1, y);
}
void SetZ(Engine::Transform& transform, float z) {
    SetWorld(transform, 2, z);
}

float GetX(const Engine::SceneObject& object) {
    return GetX(object.GetTransform());
}
float GetY(const Engine::SceneObject& object) {
    return GetY(object.GetTransform());
}
float GetZ(const Engine::SceneObject& object) {
    return GetZ(object.GetTransform());
}
// `GetTransform()` selects the transform overload, so this does not call itself.
void SetX(Engine::SceneObject& object, float x) {
    SetX(object.GetTransform(), x);
}
void SetY(Engine::SceneObject& object, float y) {
    SetY(object.GetTransform(), y);
}
void SetZ(Engine::SceneObject& object, float z) {
    SetZ(object.GetTransform(), z);
}

float GetLocalX(const Engine::Transform& transform) {
    return transform.GetLocalPosition().x;
}
float GetLocalY(const Engine::Transform& transform) {
    return transform.GetLocalPosition().y;
}
float GetLocalZ(const Engine::Transform& transform) {
    return transform.GetLocalPosition().z;
}
// Under an unrotated, unscaled parent at world x 10, a local x of 2 puts the object at world x 12.
void SetLocalX(Engine::Transform& transform, float x) {
    SetLocal(transform, 0, x);
}
void SetLocalY(Engine::Transform& transform, float y) {
    SetLocal(transform, 1, y);
}
void SetLocalZ(Engine::Transform& transform, float z) {
    SetLocal(transform, 2, z);
}

float GetLocalX(const Engine::SceneObject& object) {
    return GetLocalX(object.GetTransform());
}
float GetLocalY(const Engine::SceneObject& object) {
    return GetLocalY(object.GetTransform());
}
float GetLocalZ(const Engine::SceneObject& object) {
    return GetLocalZ(object.GetTransform());
}
void SetLocalX(Engine::SceneObject& object, float x) {
    SetLocalX(object.GetTransform(), x);
}
void SetLocalY(Engine::SceneObject& object, float y) {
    SetLocalY(object.GetTransform(), y);
}
void SetLocalZ(Engine::SceneObject& object, float z) {
    SetLocalZ(object.GetTransform(), z);
}

}  // namespace Brennic
