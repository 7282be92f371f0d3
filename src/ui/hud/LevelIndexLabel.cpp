/*
 * Writes the level index from `LevelProgress` as a plain number. Creation and each completed level
 * go through the same `Redraw`, which reads the index afresh.
 */
#include "ui/hud/LevelIndexLabel.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "loop/level/LevelProgress.h"

namespace Gameplay {

void LevelIndexLabel::OnCreated() {
    _levelProgress->OnLevelComplete.Subscribe(this, &LevelIndexLabel::Redraw);
    // Set once the subscription exists, so `OnDestroyed` does not unsubscribe a label whose
    // `OnCreated` never ran.
    _subscribed = true;
    Redraw();
}

void LevelIndexLabel::OnDestroyed() {
    if (_subscribed) _levelProgress->OnLevelComplete.Unsubscribe(this, &LevelIndexLabel::Redraw);
}

void LevelIndexLabel::Redraw() {
    GetText().SetText(fmt::format("{}", _levelProgress->GetCurrentLevelIndex()));
}

Engine::Text& LevelIndexLabel::GetText() {
    // Looked up on first use, then kept for later redraws.
    if (!_text) _text = GetObject().GetComponent<Engine::Text>();
    if (!_text)
        throw Engine::InvalidOperationError(
            fmt::format("The level label on \"{}\" has no Text to show the level on", GetObject().GetName()));
    return *_text;
}

}  // namespace Gameplay
