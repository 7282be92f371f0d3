#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// Automation: when a factory's automation becomes affordable (in play, not during a lesson), it waits a second and
// for the main view, then tags the automation button of the first working, manual factory whose card is ready
// "AutomatizationFactoryButton" and asks for the lesson. A level finish ends a pending wait.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class CardsController;
class GameStateController;
class LevelGrid;
class LevelProgress;
class Mine;
class MineRequiredCard;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class FactoryAutomatization final : public BaseTutorialObserver {
public:
    static constexpr float CheckDelaySeconds = 1.0f;

    [[nodiscard]] std::string_view GetId() const override { return "FactoryAutomatization"; }
    void Unsubscribe() override;

    void Checking();
    void NextLevel(int levelIndex);

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask(Engine::CancellationToken token);

    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::CancellationSource _cancellationTokenSource;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
