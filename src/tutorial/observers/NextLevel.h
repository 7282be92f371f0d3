#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// The exit: once the next level is reachable and the main view is free, the exit lesson is asked for (its step
// points at the exit's button, tagged in the widget set's content).
namespace Gameplay::Tutorial {

class NextLevel final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "NextLevel"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask();

    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
