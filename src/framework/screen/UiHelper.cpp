#include "framework/screen/UiHelper.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Brennic {
namespace {

// An application static, so that it goes with the application and its pointers with it.
struct SharedRaycastResults {
    std::vector<Engine::RaycastResult> results;
};

// A result that came from a canvas and names the graphic's object.
bool IsValid(const Engine::RaycastResult& result) {
    return result.canvas != nullptr && result.object != nullptr;
}

}  // namespace

bool UiHelper::IsOnUI() {
    const std::vector<Engine::RaycastResult>& results = RaycastMouse();
    return std::any_of(results.begin(), results.end(), IsValid);
}

const std::vector<Engine::RaycastResult>& UiHelper::RaycastMouse() {
    std::vector<Engine::RaycastResult>& results = Engine::Application::Get().GetStatic<SharedRaycastResults>().results;
    Engine::EventSystem::Get().RaycastAll(Engine::Input::Get().GetPointerPosition(), results);
    return results;
}

}  // namespace Brennic
