/*
 * Looks the window up anew on every entry, so the branch follows the state of that moment and
 * nothing is remembered between visits.
 */
#include "ui/windows/WindowShownBranchNode.h"

#include "engine/content/Fields.h"
#include "engine/views/UiWindow.h"
#include "engine/views/ViewManager.h"

namespace Gameplay {

void WindowShownBranchNode::DescribeFields(Engine::Fields<WindowShownBranchNode>& fields) {
    fields.Add("window", &WindowShownBranchNode::_window);
}

void WindowShownBranchNode::OnEnter() {
    Engine::UiWindow* window = Engine::ViewManager::Get().FindWindow(_window);
    bool shown = false;
    if (window) {
        Engine::WindowState state = window->GetState();
        // A window still animating in already counts as shown; one animating out already counts as
        // hidden.
        shown = state == Engine::WindowState::Showing || state == Engine::WindowState::Shown;
    }
    ContinueAlong(shown ? ShownOutput : HiddenOutput);
}

}  // namespace Gameplay
