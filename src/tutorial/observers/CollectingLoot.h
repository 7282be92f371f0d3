#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// Loot: when a reward lands on the grid and the main view is free, the first reward is tagged "Loot" and the lesson
// asked for. When the loot was taken meanwhile, the lesson counts as shown: the player found out alone.
namespace Gameplay {
class LevelGrid;
}

namespace Gameplay::Tutorial {

class CollectingLoot final : public BaseTutorialObserver {
public:
    static constexpr std::string_view LOOT_ELEMENT_ID = "Loot";

    [[nodiscard]] std::string_view GetId() const override { return "CollectingLoot"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask();

    Engine::Inject<LevelGrid> _levelGrid;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
