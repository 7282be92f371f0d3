/*
 * Maps kind names to what is needed to build their nodes, with the engine's own kinds entered on
 * construction, so that they are there before the first lookup.
 */
#include "engine/views/NavigationNodeKinds.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/views/NavigationNodes.h"

namespace Engine {

NavigationNodeKinds::NavigationNodeKinds() {
    Register<ShowViewNode>("ShowView");
    Register<HideViewNode>("HideView");
    Register<ShowPopupNode>("ShowPopup");
    Register<HidePopupNode>("HidePopup");
    Register<WaitForButtonNode>("WaitForButton");
    Register<WaitForHiddenNode>("WaitForHidden");
    Register<BackNode>("Back");
}

NavigationNodeKinds& NavigationNodeKinds::Get() {
    return Application::Get().GetStatic<NavigationNodeKinds>();
}

std::shared_ptr<const NavigationNodeKind> NavigationNodeKinds::Find(std::string_view name) const {
    auto found = _kinds.find(name);
    return found == _kinds.end() ? nullptr : found->second;
}

void NavigationNodeKinds::Add(std::shared_ptr<const NavigationNodeKind> kind) {
    // Copied because `kind` is moved into the map call, and the error message still needs the name
    // when the insertion fails.
    std::string name = kind->name;
    if (!_kinds.emplace(name, std::move(kind)).second)
        throw InvalidOperationError(fmt::format("The node kind \"{}\" is registered already", name));
}

}  // namespace Engine
