#pragma once

#include <glm/glm.hpp>

// Where a world point shows on a canvas, as an anchored position from the canvas's centre: what a label or a reward
// flying from an object on the field needs to start over that object. The camera's depth is not part of the answer.
namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Brennic {

class PositionOfUiAboveObject {
public:
    PositionOfUiAboveObject() = delete;

    [[nodiscard]] static glm::vec2 GetAnchoredPosition(const Engine::Camera& camera,
                                                       const Engine::RectTransform& canvasRect,
                                                       const glm::vec3& worldPosition);
    // Over the target's world position.
    [[nodiscard]] static glm::vec2 GetAnchoredPosition(const Engine::Camera& camera,
                                                       const Engine::RectTransform& canvasRect,
                                                       const Engine::Transform& target);
};

}  // namespace Brennic
