#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

// What the player sees of the interface now: the buttons and labels on the screen, and where a finger would tap a
// button. An element is visible when it is active under an active canvas, no canvas group above it is fully
// transparent (a hidden window is), and its middle lies on the screen and inside every mask above it (a scroll
// view's). A button under a popup's dimming layer is visible, but covered: a tap on it would go to the layer.
//
// It reads the elements in the order of the scenes and of their hierarchies, so the same game lists them the same.
namespace Engine {
class Application;
class SceneObject;
class UiView;
}  // namespace Engine

namespace Testing {

struct VisibleButton {
    const Engine::SceneObject* object = nullptr;
    glm::vec2 position{0};  // its middle, in screen pixels
    bool interactable = false;
};

class VisibleInterface {
public:
    explicit VisibleInterface(Engine::Application& application) : _application(application) {}

    [[nodiscard]] std::vector<VisibleButton> GetButtons() const;
    // The texts of the visible labels that show any.
    [[nodiscard]] std::vector<std::string> GetTexts() const;
    // The view on the screen: of those that show or are shown, the one drawn last (on the top canvas, and there the
    // last in the hierarchy); null when there is none.
    [[nodiscard]] const Engine::UiView* FindTopView() const;
    // Where a tap clicks the button of that name: the middle of the first such button that nothing covers. Throws
    // `InvalidOperationError` saying why none can be clicked: none is visible, it is disabled, or it is covered.
    // With `accept`, only the buttons it accepts count (the one of a given object on the field, say).
    [[nodiscard]] glm::vec2 FindClickPoint(std::string_view name,
                                           const std::function<bool(const Engine::SceneObject&)>& accept = {}) const;

private:
    // The object that a press at `position` goes to, as the event system chooses it; null when none takes it.
    [[nodiscard]] static const Engine::SceneObject* FindPressTaker(glm::vec2 position, std::string& hitName);
    // The element's middle on the screen when it is visible there.
    [[nodiscard]] std::optional<glm::vec2> FindVisibleMiddle(const Engine::SceneObject& object) const;

    Engine::Application& _application;
};

}  // namespace Testing
