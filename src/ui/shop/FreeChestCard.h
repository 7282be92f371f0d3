#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "engine/views/UiWindowListener.h"
#include "ui/elements/BaseButton.h"

// The shop's free chest: a `Chest1` from one of the two free slots. With both slots ready it shows their count;
// with one it says "free" and counts down to the other above the button; with none it cannot be pressed and the
// countdown takes the button's place. The countdown runs, renewed every second of game time, only while the shop
// shows (the card listens to the shop view's steps). A press grants a chest only for a slot it actually took.
namespace Engine {
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class TimeUtils;
}

namespace Gameplay {

class ChestController;
class FreeChestController;

class FreeChestCard final : public BaseButton, public Engine::UiWindowListener {
public:
    static constexpr double CountdownStep = 1;  // seconds of game time

    static void DescribeFields(Engine::Fields<FreeChestCard>& fields);

    void OnViewShow();
    void OnViewHide();

    void OnWindowShowing(Engine::UiWindow& window) override;
    void OnWindowHidden(Engine::UiWindow& window) override;

protected:
    void Initialize() override;
    void OnClick() override;
    void OnDestroyed() override;

private:
    void Refresh();
    // Puts `object` where `place` is, keeping it in its own parent.
    static void MoveTo(Engine::SceneObject& object, const Engine::SceneObject& place);
    void WriteNextIn();
    Engine::Task<> RunCountdown();

    Engine::Inject<ChestController> _chestController;
    Engine::Inject<FreeChestController> _freeChestController;
    Engine::Inject<Utilities::TimeUtils> _timeUtils;
    Engine::Ref<Engine::SceneObject> _countText;
    Engine::Ref<Engine::SceneObject> _nextInObject;
    Engine::Ref<Engine::Text> _nextInText;
    Engine::Ref<Engine::SceneObject> _freeText;
    Engine::Ref<Engine::SceneObject> _upPositionForNextInText;
    Engine::Ref<Engine::SceneObject> _downPositionForNextInText;
    bool _timerIsActive = false;
    bool _countdownRunning = false;
    bool _subscribed = false;
};

}  // namespace Gameplay
