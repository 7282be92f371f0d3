#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// The tag by which a tutorial step finds what it points at: a string id on a scene object (a HUD button, a popup's
// button, a widget's button, a unit on the grid). It does nothing itself. Controls that carry one raise the global
// event `OnClickInteractiveToturialButton` when pressed (`NotifyClick`), which advances the step on screen; no id is
// passed, so any tagged control advances it.
//   - Lookups see only active elements, in the order in which they became active.
//   - `Tag` takes the object's own element or adds one, and takes the id off every other element: an id an observer
//     sets names one object, so that a unit tagged on an earlier lesson is not mistaken for today's.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay::Tutorial {

class InteractiveTutorialElement final : public Engine::Component {
public:
    // In content: {"type": "InteractiveTutorialElement", "id": "BuyUnitButton"}
    static void DescribeFields(Engine::Fields<InteractiveTutorialElement>& fields);

    [[nodiscard]] const std::string& GetId() const { return _id; }
    void SetId(std::string_view id) { _id = id; }

    static InteractiveTutorialElement& Tag(Engine::SceneObject& object, std::string_view id);
    [[nodiscard]] static bool IsTagged(const Engine::SceneObject& object);
    // Raises the element click when `control` carries a tag; nothing otherwise.
    static void NotifyClick(const Engine::SceneObject& control, Brennic::GlobalEventsSystem& globalEvents);
    // The first active element with this id; null for an empty id or when there is none.
    [[nodiscard]] static InteractiveTutorialElement* FindActive(std::string_view id);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    std::string _id;
};

}  // namespace Gameplay::Tutorial
