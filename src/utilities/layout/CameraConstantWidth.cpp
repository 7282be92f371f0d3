/*
 * Records the designed aspect and the camera's starting size once, then derives a new orthographic
 * size from them in each frame. Because the starting size is the base, and not the size set last,
 * the result does not drift from frame to frame.
 */
#include "utilities/layout/CameraConstantWidth.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Utilities {

void CameraConstantWidth::DescribeFields(Engine::Fields<CameraConstantWidth>& fields) {
    fields.Add("defaultResolution", &CameraConstantWidth::_defaultResolution);
    fields.Add("widthOrHeight", &CameraConstantWidth::_widthOrHeight);
    fields.Add("componentCamera", &CameraConstantWidth::_componentCamera);
}

void CameraConstantWidth::OnStarted() {
    // The negated test also refuses a resolution that is not a number.
    if (!(_defaultResolution.x > 0 && _defaultResolution.y > 0))
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The constant width on \"{}\" needs a designed resolution above 0, not {} x {}",
                        GetObject().GetName(), _defaultResolution.x, _defaultResolution.y));
    if (!_componentCamera) _componentCamera = GetObject().GetComponent<Engine::Camera>();
    if (!_componentCamera)
        throw Engine::InvalidOperationError(
            fmt::format("The constant width on \"{}\" has no camera to size", GetObject().GetName()));

    Engine::Camera& camera = *_componentCamera;
    camera.SetWidthKept(false);
    _targetAspect = _defaultResolution.x / _defaultResolution.y;
    _initialSize = camera.GetOrthographicSize();
    // Set last: if a check above throws, `OnFrame` stays idle.
    _sizing = true;
}

void CameraConstantWidth::OnFrame() {
    Engine::Camera* camera = _componentCamera.TryGet();
    if (!_sizing || !camera) return;
    // With a starting size of 5, a designed aspect of 0.5625 and a screen of 0.45, this is 6.25; a
    // blend of 0.5 then gives 5.625.
    float constantWidthSize = _initialSize * (_targetAspect / camera->GetAspect());
    float size = constantWidthSize + std::clamp(_widthOrHeight, 0.0f, 1.0f) * (_initialSize - constantWidthSize);
    camera->SetOrthographicSize(size);
}

}  // namespace Utilities
