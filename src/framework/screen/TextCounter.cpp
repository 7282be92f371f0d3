/*
 * Feeds counts to the ProgressBar on the counter's own object. `Initialize` shows the getter's
 * count once; later counts arrive as the event's argument and go through `OnCountChanged` to
 * `Refresh`.
 */
#include "framework/screen/TextCounter.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/ProgressBar.h"

namespace Brennic {

void TextCounter::Initialize(std::function<int()> getCount, Engine::Event<int>& countChanged) {
    // Checked before anything changes, so a throw leaves an earlier getter and subscription as
    // they were.
    if (!getCount)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The counter on \"{}\" was given no way to read its count", GetObject().GetName()));
    _getCount = std::move(getCount);
    // A second call with the same event must not show each count twice.
    countChanged.Unsubscribe(this, &TextCounter::OnCountChanged);
    countChanged.Subscribe(this, &TextCounter::OnCountChanged);
    // The event tells only of later changes, so the present count has to be read here.
    Refresh(_getCount());
}

void TextCounter::Unsubscribe(Engine::Event<int>& countChanged) {
    countChanged.Unsubscribe(this, &TextCounter::OnCountChanged);
}

void TextCounter::Refresh(int value) {
    GetTextProgressor().SetValue(static_cast<float>(value));
}

void TextCounter::FirstRefresh(int value) {
    GetTextProgressor().SetValue(static_cast<float>(value), true);
}

void TextCounter::OnCreated() {
    _textProgressor = GetObject().GetComponent<Engine::ProgressBar>();
}

Engine::ProgressBar& TextCounter::GetTextProgressor() {
    // Covers a call that comes before `OnCreated`, and a ProgressBar added after it.
    if (!_textProgressor) _textProgressor = GetObject().GetComponent<Engine::ProgressBar>();
    if (!_textProgressor)
        throw Engine::InvalidOperationError(
            fmt::format("The counter on \"{}\" has no ProgressBar to show its count", GetObject().GetName()));
    return *_textProgressor;
}

}  // namespace Brennic
