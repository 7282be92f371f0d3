#pragma once

#include <string>

#include "engine/views/NavigationNode.h"

// A fork of the views' navigation graph, registered as "IfWindowShown" {window}: it goes on along output 0 when the
// named view or popup shows or is shown, and along output 1 when it hides, is hidden or is not in the scene (a view
// that a build leaves out is not on screen). The way back from a view that opens over whatever is on screen (the
// chest) asks it where it lands: on the main view, which then becomes current again, or on the full-screen view
// that the main view made way for; the way into the shop asks it whether the collection must make way. It is no
// stop on the way back.
namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class WindowShownBranchNode final : public Engine::NavigationNode {
public:
    static constexpr int ShownOutput = 0;
    static constexpr int HiddenOutput = 1;

    static void DescribeFields(Engine::Fields<WindowShownBranchNode>& fields);
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnEnter() override;

private:
    std::string _window;
};

}  // namespace Gameplay
