#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// A short spell after a tutorial step is shown during which presses do nothing: a transparent window over the
// screen takes them, so that a press meant for the game a moment earlier does not skip the step unread. It lasts
// `SkipCooldownTime` seconds of game time; when steps come in quick succession, the first spell to run out ends it.
namespace Engine {
class Image;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay::Tutorial {

class InteractiveTutorialSettings;

class SkipCooldownBlocker final : public Engine::Component {
public:
    // In content: {"type": "SkipCooldownBlocker", "blockerWindow": "Blocker", "blockerImage": "Blocker"}
    static void DescribeFields(Engine::Fields<SkipCooldownBlocker>& fields);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    void ShowBlockWindow();

private:
    Engine::Task<> HideAfterCooldown();

    Engine::Inject<InteractiveTutorialSettings> _settings;
    Engine::Ref<Engine::SceneObject> _blockerWindow;
    Engine::Ref<Engine::Image> _blockerImage;
    bool _isActive = false;
};

}  // namespace Gameplay::Tutorial
