#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Keeps the field as wide on every screen as it was designed on `defaultResolution`: each frame it sets the
// orthographic size of its camera so that a narrower screen shows more height rather than less width.
// `widthOrHeight` blends between keeping the designed width (0) and the designed height (1); values outside 0..1
// count as the nearer end. The camera's own size when this starts is the size on the designed screen. It takes the
// sizing over from the camera: a camera that kept its width itself stops doing so, or the two would add up.
namespace Engine {
class Camera;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {

class CameraConstantWidth final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<CameraConstantWidth>& fields);

protected:
    // Throws `ArgumentOutOfRangeError` for a designed resolution without area and `InvalidOperationError` when no
    // camera was named and its object has none.
    void OnStarted() override;
    void OnFrame() override;

private:
    glm::vec2 _defaultResolution{1080, 1920};
    float _widthOrHeight = 0;
    Engine::Ref<Engine::Camera> _componentCamera;  // the camera on its own object when not named

    float _targetAspect = 0;  // designed width over designed height
    float _initialSize = 0;
    bool _sizing = false;  // once it has started well
};

}  // namespace Utilities
