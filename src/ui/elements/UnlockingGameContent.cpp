/*
 * Keeps an icon and a button in step with the unlocked state of one feature. Creation checks both
 * references, subscribes to the progress level and refreshes; later level changes repeat the
 * refresh until destruction removes the listener.
 */
#include "ui/elements/UnlockingGameContent.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/progress/ProgressSystem.h"

namespace Gameplay {

void UnlockingGameContent::DescribeFields(Engine::Fields<UnlockingGameContent>& fields) {
    fields.Add("gameFeatureType", &UnlockingGameContent::_gameFeatureType);
    fields.Add("icon", &UnlockingGameContent::_icon);
    fields.Add("lockSprite", &UnlockingGameContent::_lockSprite);
    fields.Add("unlockSprite", &UnlockingGameContent::_unlockSprite);
    fields.Add("button", &UnlockingGameContent::_button);
}

void UnlockingGameContent::OnCreated() {
    // The icon is tested first, so with both references unset the message names "icon".
    const char* missing = !_icon ? "icon" : !_button ? "button" : nullptr;
    if (missing)
        throw Engine::InvalidOperationError(fmt::format("\"{}\" has no {} set", GetObject().GetName(), missing));
    _progressSystem->OnProgressLevelChanged.Subscribe(this, &UnlockingGameContent::OnProgressLevelChanged);
    // OnDestroyed reads this flag, because creation can throw above before the listener is added.
    _subscribed = true;
    Refresh();
}

void UnlockingGameContent::OnDestroyed() {
    if (_subscribed)
        _progressSystem->OnProgressLevelChanged.Unsubscribe(this, &UnlockingGameContent::OnProgressLevelChanged);
}

// The level passed in is unused; the state of the feature decides.
void UnlockingGameContent::OnProgressLevelChanged(int) {
    Refresh();
}

void UnlockingGameContent::Refresh() {
    bool unlocked = false;
    try {
        // Asked before anything is written, so a failure leaves the icon and the button matching
        // each other.
        unlocked = _progressSystem->FeatureIsUnlocked(_gameFeatureType);
    } catch (const Engine::InvalidOperationError&) {
        // The settings have written why; the button keeps what it shows.
        return;
    }
    _icon->SetSprite(unlocked ? _unlockSprite : _lockSprite);
    _button->SetInteractable(unlocked);
}

}  // namespace Gameplay
