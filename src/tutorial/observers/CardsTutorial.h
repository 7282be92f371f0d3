#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// The card lesson, from the second level on: when the Shelter card has the copies and Pills for its next tier, it
// waits for play and the main view, tests again, and asks for the lesson (whose steps point at the HUD's cards
// button, the Shelter tile and the card popup's upgrade button). A level finish ends a pending wait.
namespace Gameplay {
class CardsController;
class GameStateController;
class LevelProgress;
class UpgradeCurrencySystem;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class CardsTutorial final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "Cards"; }
    void Unsubscribe() override;

    void Checking();
    void OnPillsChanged(int pills);
    void NextLevel(int levelIndex);
    // The Shelter card can go up a tier now.
    [[nodiscard]] bool ShelterCanUpgrade();

protected:
    void InitializeObserver() override;
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask();
    void Restart();

    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::CancellationSource _cancellationTokenSource;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
