/*
 * Turns a screen size into a scale for the canvas on the same object and marks that canvas's
 * layout dirty whenever an input to the scale changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::DescribeFields(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::_referenceResolution);
    fields.Add("matchWidthOrHeight", &CanvasScaler::_match);
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(resolution.x > 0 && resolution.y > 0))
        throw ArgumentOutOfRangeError("A canvas scaler's reference resolution must be above 0 on both sides");
    _referenceResolution = resolution;
    MarkChanged();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    MarkChanged();
}

float CanvasScaler::GetScaleFactor(glm::vec2 screenSize) const {
    if (!(_referenceResolution.x > 0 && _referenceResolution.y > 0 && screenSize.x > 0 && screenSize.y > 0)) return 1;
    // Clamped again because the member pointers given out in DescribeFields bypass the setter.
    float match = std::clamp(_match, 0.0f, 1.0f);
    // With reference 1080 by 1920, match 0.5 and a 2160 by 1920 screen, this is 2^0.5 * 1^0.5,
    // about 1.41.
    return std::pow(screenSize.x / _referenceResolution.x, 1 - match) *
           std::pow(screenSize.y / _referenceResolution.y, match);
}

void CanvasScaler::OnActivated() {
    MarkChanged();
}

void CanvasScaler::OnDeactivated() {
    MarkChanged();
}

void CanvasScaler::MarkChanged() {
    if (auto* canvas = GetObject().GetComponent<Canvas>()) canvas->MarkLayoutDirty();
}

}  // namespace Engine
