/*
 * Keeps one application-wide list of active elements, which the activation callbacks fill and
 * empty and which tagging and lookup walk. An element enters at the end on activation and leaves
 * on deactivation or destruction, so list order is activation order. Clicks take another path:
 * they test the pressed control alone and go out as a global event.
 */
#include "tutorial/elements/InteractiveTutorialElement.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay::Tutorial {

namespace {

// The active elements, oldest first; an application static so that it goes with the application.
struct ActiveElements {
    std::vector<Engine::Ref<InteractiveTutorialElement>> elements;
};

std::vector<Engine::Ref<InteractiveTutorialElement>>& GetActive() {
    return Engine::Application::Get().GetStatic<ActiveElements>().elements;
}

// Also drops entries whose reference is already empty, so each call tidies the list.
void Remove(const InteractiveTutorialElement* element) {
    auto& active = GetActive();
    std::erase_if(active, [element](const Engine::Ref<InteractiveTutorialElement>& entry) {
        return !entry || entry.TryGet() == element;
    });
}

}  // namespace

void InteractiveTutorialElement::DescribeFields(Engine::Fields<InteractiveTutorialElement>& fields) {
    fields.Add("id", &InteractiveTutorialElement::_id);
}

InteractiveTutorialElement& InteractiveTutorialElement::Tag(Engine::SceneObject& object, std::string_view id) {
    // Ids change here without altering the list. The component is added after the loop, because an
    // activation would append to the vector being walked.
    for (auto& entry : GetActive()) {
        InteractiveTutorialElement* other = entry.TryGet();
        if (other && &other->GetObject() != &object && other->_id == id) other->_id.clear();
    }
    auto* element = object.GetComponent<InteractiveTutorialElement>();
    if (!element) element = &object.AddComponent<InteractiveTutorialElement>();
    element->SetId(id);
    return *element;
}

bool InteractiveTutorialElement::IsTagged(const Engine::SceneObject& object) {
    // The component alone counts: an element whose id was cleared is still a tag.
    return object.GetComponent<InteractiveTutorialElement>() != nullptr;
}

void InteractiveTutorialElement::NotifyClick(const Engine::SceneObject& control,
                                             Brennic::GlobalEventsSystem& globalEvents) {
    if (IsTagged(control)) globalEvents.Invoke(Brennic::GlobalEventType::OnClickInteractiveToturialButton);
}

InteractiveTutorialElement* InteractiveTutorialElement::FindActive(std::string_view id) {
    // Cleared elements hold an empty id, so an empty search could match one of them.
    if (id.empty()) return nullptr;
    for (auto& entry : GetActive()) {
        InteractiveTutorialElement* element = entry.TryGet();
        if (element && element->_id == id && element->GetObject().IsActiveInHierarchy()) return element;
    }
    return nullptr;
}

void InteractiveTutorialElement::OnActivated() {
    // Removing first keeps a single entry per element and moves a reactivated one to the end,
    // behind those activated before it.
    Remove(this);
    GetActive().emplace_back(this);
}

void InteractiveTutorialElement::OnDeactivated() {
    Remove(this);
}

void InteractiveTutorialElement::OnDestroyed() {
    Remove(this);
}

}  // namespace Gameplay::Tutorial
