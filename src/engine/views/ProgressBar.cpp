/*
 * Turns a value and a maximum into a fill fraction and moves the fill's right anchor there. The
 * setters store their input and go through `MoveFill`, which jumps or starts a timed move;
 * `OnFrame` then advances that move until it ends. Both write through `ShowProgress`, so `_shown`
 * is the start of the next move.
 */
#include "engine/views/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr Ease FillEase = Ease::OutQuad;

void CheckFinite(float value, const char* what) {
    if (!std::isfinite(value)) throw ArgumentOutOfRangeError(fmt::format("A progress bar's {} must be finite", what));
}

}  // namespace

void ProgressBar::DescribeFields(Fields<ProgressBar>& fields) {
    fields.Add("fill", &ProgressBar::_fill);
    fields.Add("maximum", &ProgressBar::_maximum);
    fields.Add("value", &ProgressBar::_value);
    fields.Add("duration", &ProgressBar::_duration);
}

void ProgressBar::SetMaximum(float maximum, bool instantly) {
    CheckFinite(maximum, "maximum");
    if (!(maximum > 0)) throw ArgumentOutOfRangeError("A progress bar's maximum must be more than 0");
    _maximum = maximum;
    MoveFill(instantly);
}

void ProgressBar::SetValue(float value, bool instantly) {
    CheckFinite(value, "value");
    _value = value;
    MoveFill(instantly);
}

// `SetValue` checks the product again, as two finite factors can still overflow.
void ProgressBar::SetProgress(float progress, bool instantly) {
    CheckFinite(progress, "progress");
    SetValue(progress * _maximum, instantly);
}

// With a maximum of 10, a value of 25 gives 1; raising the maximum to 50 gives 0.5.
float ProgressBar::GetProgress() const {
    return std::clamp(_value / _maximum, 0.0f, 1.0f);
}

void ProgressBar::OnCreated() {
    if (!_fill)
        throw InvalidOperationError(fmt::format("The progress bar on \"{}\" has no fill", GetObject().GetName()));
    // Content fills `_maximum` without passing `SetMaximum`, and `GetProgress` divides by it.
    if (!(_maximum > 0)) throw ArgumentOutOfRangeError("A progress bar's maximum must be more than 0");
    MoveFill(true);
}

void ProgressBar::OnFrame() {
    if (!_moving) return;
    _elapsed += static_cast<float>(Application::Get().GetTime().GetUnscaledDeltaTime());
    // `MoveFill` starts a move only for a positive duration, so this division is sound.
    float through = std::min(_elapsed / _duration, 1.0f);
    float target = GetProgress();
    // From 0.2 to 0.6, half the time gives an eased 0.75 and shows 0.5.
    ShowProgress(_from + (target - _from) * ApplyEase(FillEase, through));
    if (through >= 1) _moving = false;
}

void ProgressBar::MoveFill(bool instantly) {
    float target = GetProgress();
    if (instantly || !(_duration > 0) || target == _shown) {
        _moving = false;
        ShowProgress(target);
        return;
    }
    _from = _shown;
    _elapsed = 0;
    _moving = true;
}

void ProgressBar::ShowProgress(float progress) {
    _shown = progress;
    SceneObject* fill = _fill.TryGet();
    if (!fill) return;
    RectTransform& rect = RectTransform::Of(*fill);
    glm::vec2 min = rect.GetAnchorMin();
    glm::vec2 max = rect.GetAnchorMax();
    if (min.x != 0 || max.x != progress) rect.SetAnchors({0, min.y}, {progress, max.y});
}

}  // namespace Engine
