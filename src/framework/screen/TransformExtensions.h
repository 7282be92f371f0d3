#pragma once

// One coordinate of where an object stands, read or written alone: `SetY(transform, 2)` lifts it to world height 2
// and keeps its world x and z. The `Local` forms work in its parent's space. Each comes for a transform and for the
// scene object that owns one.
namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brennic {

// World coordinates
[[nodiscard]] float GetX(const Engine::Transform& transform);
[[nodiscard]] float GetY(const Engine::Transform& transform);
[[nodiscard]] float GetZ(const Engine::Transform& transform);
void SetX(Engine::Transform& transform, float x);
void SetY(Engine::Transform& transform, float y);
void SetZ(Engine::Transform& transform, float z);

[[nodiscard]] float GetX(const Engine::SceneObject& object);
[[nodiscard]] float GetY(const Engine::SceneObject& object);
[[nodiscard]] float GetZ(const Engine::SceneObject& object);
void SetX(Engine::SceneObject& object, float x);
void SetY(Engine::SceneObject& object, float y);
void SetZ(Engine::SceneObject& object, float z);

// Local coordinates
[[nodiscard]] float GetLocalX(const Engine::Transform& transform);
[[nodiscard]] float GetLocalY(const Engine::Transform& transform);
[[nodiscard]] float GetLocalZ(const Engine::Transform& transform);
void SetLocalX(Engine::Transform& transform, float x);
void SetLocalY(Engine::Transform& transform, float y);
void SetLocalZ(Engine::Transform& transform, float z);

[[nodiscard]] float GetLocalX(const Engine::SceneObject& object);
[[nodiscard]] float GetLocalY(const Engine::SceneObject& object);
[[nodiscard]] float GetLocalZ(const Engine::SceneObject& object);
void SetLocalX(Engine::SceneObject& object, float x);
void SetLocalY(Engine::SceneObject& object, float y);
void SetLocalZ(Engine::SceneObject& object, float z);

}  // namespace Brennic
