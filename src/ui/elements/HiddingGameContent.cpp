/*
 * Drives a canvas group's alpha and interactability from the unlocked state of one feature.
 * Creation checks the group, subscribes to the progress level and refreshes; a level change runs
 * the same refresh, and destruction ends the subscription.
 */
#include "ui/elements/HiddingGameContent.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/progress/ProgressSystem.h"

namespace Gameplay {

void HiddingGameContent::DescribeFields(Engine::Fields<HiddingGameContent>& fields) {
    fields.Add("gameFeatureType", &HiddingGameContent::_gameFeatureType);
    fields.Add("canvasGroup", &HiddingGameContent::_canvasGroup);
}

void HiddingGameContent::OnCreated() {
    if (!_canvasGroup)
        throw Engine::InvalidOperationError(fmt::format("\"{}\" has no canvas group to hide", GetObject().GetName()));
    _progressSystem->OnProgressLevelChanged.Subscribe(this, &HiddingGameContent::OnProgressLevelChanged);
    // Set after subscribing, so an object whose creation threw on the missing group does not
    // unsubscribe a listener it never added.
    _subscribed = true;
    Refresh();
}

void HiddingGameContent::OnDestroyed() {
    if (_subscribed)
        _progressSystem->OnProgressLevelChanged.Unsubscribe(this, &HiddingGameContent::OnProgressLevelChanged);
}

// The new level is ignored, as Refresh asks the progress system itself.
void HiddingGameContent::OnProgressLevelChanged(int) {
    Refresh();
}

void HiddingGameContent::Refresh() {
    bool unlocked = false;
    try {
        unlocked = _progressSystem->FeatureIsUnlocked(_gameFeatureType);
    } catch (const Engine::InvalidOperationError&) {
        // The settings have written why; the panel keeps what it shows.
        return;
    }
    // Both values are written on each refresh, so a feature that reads as locked again would hide
    // the panel again.
    _canvasGroup->SetAlpha(unlocked ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(unlocked);
}

}  // namespace Gameplay
