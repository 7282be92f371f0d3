/*
 * Animates between two big integers by blending them as doubles and showing the truncated result.
 * A balance change sets both ends and the start time; `OnFrame` then derives the amount from the
 * elapsed time alone, so the frame rate does not alter the pace. `FinishCount` writes the exact
 * target and stops the frame work.
 */
#include "ui/hud/SoftCurrencyCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "data/currencies/SoftCurrencySystem.h"
#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

using Brennic::BigInteger;

namespace {

double GetGameTime() {
    return Engine::Application::Get().GetTime().GetTime();
}

}  // namespace

void SoftCurrencyCounter::OnCreated() {
    _softCurrencySystem->Subscribe(this, &SoftCurrencyCounter::OnCoinsChanged);
    _subscribed = true;
    OnCoinsChanged(_softCurrencySystem->Get());
}

void SoftCurrencyCounter::OnCoinsChanged(const BigInteger& value) {
    // The old target becomes the start, not the amount on screen: if 100 to 200 is interrupted at
    // 150 by a change to 300, the text goes to 200 and counts on from there.
    _currentValue = _finishValue;
    Show(_currentValue);
    _finishValue = value;
    _countStart = GetGameTime();
    _counting = true;
    // This must follow `_counting = true`, because `FinishCount` clears the flag.
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy()) FinishCount();
}

void SoftCurrencyCounter::OnFrame() {
    if (!_counting) return;
    // After 0.125 seconds the share is 0.25, so a count from 100 to 200 shows 125.
    double share = 2 * (GetGameTime() - _countStart);  // 0..1 over the count
    if (share >= 1) {
        FinishCount();
        return;
    }
    double from = _currentValue.convert_to<double>();
    double to = _finishValue.convert_to<double>();
    double shown = std::trunc(from * (1 - share) + to * share);
    // A balance beyond the range of a double leaves an infinity or NaN here, which has no integer
    // form.
    if (!std::isfinite(shown)) {
        FinishCount();
        return;
    }
    _newValue = BigInteger(shown);
    Show(_newValue);
}

void SoftCurrencyCounter::OnDeactivated() {
    if (_counting) FinishCount();
}

void SoftCurrencyCounter::OnDestroyed() {
    if (_subscribed) _softCurrencySystem->Unsubscribe(this, &SoftCurrencyCounter::OnCoinsChanged);
}

void SoftCurrencyCounter::FinishCount() {
    _counting = false;
    _newValue = _finishValue;
    Show(_finishValue);
}

void SoftCurrencyCounter::Show(const BigInteger& value) {
    GetText().SetText(Utilities::BigIntegerExtensions::ToShortString(value));
}

Engine::Text& SoftCurrencyCounter::GetText() {
    if (!_text) _text = GetObject().GetComponent<Engine::Text>();
    if (!_text)
        throw Engine::InvalidOperationError(
            fmt::format("The coin counter on \"{}\" has no Text to show the coins on", GetObject().GetName()));
    return *_text;
}

}  // namespace Gameplay
