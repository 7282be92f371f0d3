#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// The host's focus, pause and quit callbacks as three events of the game scene. Losing focus or being paused raises
// `OnPause`, regaining focus or being resumed `OnResume`, so that losing focus and then being paused raises `OnPause`
// twice; quitting raises `OnQuit`. A handler that pauses or resumes again from inside `OnPause` or `OnResume` is not
// heard: the call is refused while one is being raised.
namespace Utilities {

namespace Detail {
// Takes the host's quit hook, which shares its name with the event that `AppState` raises for it.
class HostQuitHook : public Engine::Component {
protected:
    virtual void HandleQuit() = 0;

private:
    void OnQuit() final { HandleQuit(); }
};
}  // namespace Detail

class AppState final : public Detail::HostQuitHook {
public:
    // Raises `OnPause` when `pauseStatus` is set, else `OnResume`, unless one of them is being raised.
    void Pause(bool pauseStatus);

    Engine::Event<> OnPause;
    Engine::Event<> OnResume;
    Engine::Event<> OnQuit;

protected:
    void OnPaused(bool paused) override { Pause(paused); }
    void OnFocusChanged(bool focused) override { Pause(!focused); }

private:
    void HandleQuit() override { OnQuit.Invoke(); }

    bool _lock = false;
};

}  // namespace Utilities
