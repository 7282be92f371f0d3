/*
 * Compares the screen's aspect with `_targetAspect` and gives the canvas scaler on the same object
 * one of two match values. `GetScale` only calculates the scale that follows from a scaler's
 * current match and changes nothing.
 */
#include "framework/screen/CanvasAdapter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Brennic::Tools {

void CanvasAdapter::DescribeFields(Engine::Fields<CanvasAdapter>& fields) {
    fields.Add("targetAspect", &CanvasAdapter::_targetAspect);
    fields.Add("minimalMatch", &CanvasAdapter::_minimalMatch);
    fields.Add("maximalMatch", &CanvasAdapter::_maximalMatch);
}

void CanvasAdapter::Refresh() {
    const Engine::Screen& screen = Engine::Screen::Get();
    float aspect = static_cast<float>(screen.GetWidth()) / static_cast<float>(screen.GetHeight());
    // A 1920x1080 screen has aspect 1.7778, just over the default 1.777, and takes
    // `_maximalMatch`; 2048x1536 has 1.333 and takes `_minimalMatch`. An equal aspect also takes
    // the minimal one.
    float match = _targetAspect < aspect ? _maximalMatch : _minimalMatch;
    // The scaler computes its scale factor from the match, by the same formula as `GetScale`.
    GetCanvasScaler().SetMatchWidthOrHeight(match);
}

float CanvasAdapter::GetScale(int width, int height, const Engine::CanvasScaler& scaler) {
    glm::vec2 reference = scaler.GetReferenceResolution();
    float match = scaler.GetMatchWidthOrHeight();
    // If the width is 2 times the reference and the height 4 times, match 0 gives 2, match 1 gives
    // 4 and match 0.5 gives about 2.83.
    return std::pow(static_cast<float>(width) / reference.x, 1 - match) *
           std::pow(static_cast<float>(height) / reference.y, match);
}

Engine::CanvasScaler& CanvasAdapter::GetCanvasScaler() {
    if (!_canvasScaler) _canvasScaler = GetObject().GetComponent<Engine::CanvasScaler>();
    if (!_canvasScaler)
        throw Engine::InvalidOperationError(
            fmt::format("The canvas adapter on \"{}\" needs a CanvasScaler on its object", GetObject().GetName()));
    return *_canvasScaler;
}

}  // namespace Brennic::Tools
