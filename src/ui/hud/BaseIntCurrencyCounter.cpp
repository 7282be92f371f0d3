/*
 * Runs a displayed integer toward the latest amount of a resource. A change starts a tween that
 * moves `_currentCount` to `_targetCount`; OnFrame writes the number while `_refreshing` is set.
 * FinishCount is the shortcut to the end, taken when the counter is inactive or gets deactivated.
 */
#include "ui/hud/BaseIntCurrencyCounter.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "data/currencies/IIntResourceSystem.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

void BaseIntCurrencyCounter::OnCreated() {
    GetIntResourceSystem().Subscribe(this, [this](int count) { OnCountChanged(count); });
    _subscribed = true;
    OnCountChanged(GetIntResourceSystem().Get());
}

void BaseIntCurrencyCounter::OnCountChanged(int count) {
    _soundSystem->PlaySound(Brennic::Sound::RefillOther);
    _targetCount = count;
    // The old tween must stop first, or two would write `_currentCount`. The new one starts from
    // the number reached: at 14 on the way from 10 to 20, a change to 30 runs from 14 to 30.
    _count.Kill();
    _count = Engine::Tweens::Value(
        static_cast<float>(_currentCount), static_cast<float>(count), CountDuration,
        [this](float value) { SetCurrentCount(value); }, this);
    _refreshing = true;
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy()) FinishCount();
}

void BaseIntCurrencyCounter::SetCurrentCount(float count) {
    // Between two ints, so it fits; halves go to the even neighbour.
    _currentCount = static_cast<int>(std::nearbyint(count));
}

void BaseIntCurrencyCounter::OnFrame() {
    if (!_refreshing) return;
    // Written before the test below, so the final number reaches the text before refreshing stops.
    WriteCurrentCount();
    if (_currentCount == _targetCount) _refreshing = false;
}

void BaseIntCurrencyCounter::OnDeactivated() {
    if (_refreshing) FinishCount();
}

void BaseIntCurrencyCounter::OnDestroyed() {
    _count.Kill();
    // The subscription was made with a lambda, so `this` is the key that removes it.
    if (_subscribed) GetIntResourceSystem().Unsubscribe(this);
}

void BaseIntCurrencyCounter::FinishCount() {
    // Killed before the jump, so that no later step can overwrite the final number.
    _count.Kill();
    _currentCount = _targetCount;
    _refreshing = false;
    WriteCurrentCount();
}

void BaseIntCurrencyCounter::WriteCurrentCount() {
    _stringBuilder.clear();
    fmt::format_to(std::back_inserter(_stringBuilder), "{}", _currentCount);
    GetText().SetText(_stringBuilder);
}

Engine::Text& BaseIntCurrencyCounter::GetText() {
    // Looked up at the first write and then kept.
    if (!_text) _text = GetObject().GetComponent<Engine::Text>();
    if (!_text)
        throw Engine::InvalidOperationError(
            fmt::format("The counter on \"{}\" has no Text to show its count on", GetObject().GetName()));
    return *_text;
}

}  // namespace Gameplay
