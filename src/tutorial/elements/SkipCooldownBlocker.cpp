/*
 * Switches a press-blocking window on, and off again after a delay, through one setter that keeps
 * flag, window and image in step.
 */
#include "tutorial/elements/SkipCooldownBlocker.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"

namespace Gameplay::Tutorial {

void SkipCooldownBlocker::DescribeFields(Engine::Fields<SkipCooldownBlocker>& fields) {
    fields.Add("blockerWindow", &SkipCooldownBlocker::_blockerWindow);
    fields.Add("blockerImage", &SkipCooldownBlocker::_blockerImage);
}

void SkipCooldownBlocker::SetActive(bool active) {
    // The flag changes even when the window or image reference is empty, so `IsActive` follows the
    // last call.
    _isActive = active;
    if (Engine::SceneObject* window = _blockerWindow.TryGet()) window->SetActive(active);
    if (Engine::Image* image = _blockerImage.TryGet()) image->SetEnabled(active);
}

void SkipCooldownBlocker::ShowBlockWindow() {
    SetActive(true);
    // The task is not awaited, so the caller does not wait for the cooldown.
    static_cast<void>(HideAfterCooldown());
}

Engine::Task<> SkipCooldownBlocker::HideAfterCooldown() {
    co_await Engine::Delay(_settings->skipCooldownTime);
    SetActive(false);
}

}  // namespace Gameplay::Tutorial
