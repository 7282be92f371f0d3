#pragma once

#include <glm/glm.hpp>

// A graphic that a UI ray cast hit. The pointers stay valid for the rest of the frame, since destruction waits for
// its end; keep a `Ref` for longer.
namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;  // the graphic's
    Canvas* canvas = nullptr;
    glm::vec3 worldPosition{0};  // where the ray met the graphic (screen pixels on an overlay canvas)
    glm::vec2 screenPosition{0};
    float distance = 0;  // along the ray
};

}  // namespace Engine
