/*
 * Ties the button on an object to a subclass's click handler, looking it up once and keeping the
 * reference for later calls.
 */
#include "ui/elements/BaseButton.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Gameplay {

Engine::Button& BaseButton::GetButton() {
    if (!_baseButton) _baseButton = GetObject().GetComponent<Engine::Button>();
    if (!_baseButton)
        throw Engine::InvalidOperationError(fmt::format("\"{}\" has no Button to listen to", GetObject().GetName()));
    return *_baseButton;
}

void BaseButton::OnCreated() {
    // GetButton throws before anything is subscribed, so Initialize runs only with a button
    // present.
    GetButton().OnClick.Subscribe(this, &BaseButton::OnClick);
    Initialize();
}

}  // namespace Gameplay
