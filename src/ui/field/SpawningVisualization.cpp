/*
 * Polls the spawning clock every frame for the countdown and the bar, while the unit tier arrives
 * by event. OnFrame turns the clock's elapsed and target seconds into milliseconds, rounds the
 * difference up to whole seconds and rewrites the text only if that number changed; the bar is set
 * each frame.
 */
#include "ui/field/SpawningVisualization.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "field/spawning/SpawningSystem.h"
#include "utilities/formatting/TimeUtils.h"

namespace Gameplay {

namespace {

// Seconds as a duration, to the nearest millisecond.
std::chrono::milliseconds ToDuration(float seconds) {
    // Widened to double before scaling, so the multiplication adds no float rounding; 0.25 becomes
    // 250 ms.
    return std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

void SpawningVisualization::DescribeFields(Engine::Fields<SpawningVisualization>& fields) {
    fields.Add("_timerText", &SpawningVisualization::_timerText);
    fields.Add("_unitTierText", &SpawningVisualization::_unitTierText);
    fields.Add("_timeLeftProgressor", &SpawningVisualization::_timeLeftProgressor);
}

void SpawningVisualization::OnStarted() {
    _timer = std::chrono::milliseconds(0);
    _timerMaximum = std::chrono::milliseconds(0);
    _spawningSystem->OnUnitTierChange.Subscribe(this, &SpawningVisualization::ShowUnitTier);
    _subscribed = true;
    ShowUnitTier();
}

void SpawningVisualization::OnDestroyed() {
    if (_subscribed) _spawningSystem->OnUnitTierChange.Unsubscribe(this, &SpawningVisualization::ShowUnitTier);
}

void SpawningVisualization::ShowUnitTier() {
    _unitTierText->SetText(std::to_string(_spawningSystem->GetUnitTier()));
}

void SpawningVisualization::OnFrame() {
    float timer = _spawningSystem->GetTimer();
    float target = _spawningSystem->GetTargetTimer();
    _timer = ToDuration(timer);
    // The target is converted again only when it changes. Both stored values start at zero, so
    // they agree before the first frame.
    if (std::fabs(target - _previousTargetTimer) > std::numeric_limits<float>::epsilon()) {
        _previousTargetTimer = target;
        _timerMaximum = ToDuration(target);
    }

    using Seconds = std::chrono::duration<double>;
    // A clock past its target gives 0 rather than a negative time, which also keeps the result
    // apart from the initial -1 of `_shownSeconds`, so the first frame writes the text.
    double left = std::max(0.0, std::chrono::duration_cast<Seconds>(_timerMaximum - _timer).count());
    auto seconds = static_cast<long long>(std::ceil(left));
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _timerText->SetText(_timeUtils->Left(static_cast<double>(seconds)));
    }

    // A clock without a duration has nothing left to count.
    float progress = target > 0 ? std::clamp(1 - timer / target, 0.0f, 1.0f) : 0.0f;
    _timeLeftProgressor->SetProgress(progress, true);
}

}  // namespace Gameplay
