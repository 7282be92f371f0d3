/*
 * Watches cards and Pills and runs at most one live wait for the Shelter upgrade. Every restart
 * cancels the old token and makes a new source, so earlier waits end and the next one gets a live
 * token. The upgrade is tested again when the wait is over, just before the event is raised.
 */
#include "tutorial/observers/CardsTutorial.h"

#include "data/cards/CardsController.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/tasks/Wait.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"

namespace Gameplay::Tutorial {

void CardsTutorial::InitializeObserver() {
    BaseTutorialObserver::InitializeObserver();
    // Looks once without waiting for a change, since the cards and Pills may suffice from the
    // start.
    if (_levelProgress->GetCurrentLevelIndex() != 1) Restart();
}

void CardsTutorial::Subscribe() {
    _cardsController->OnCardsChanged.Subscribe(this, &CardsTutorial::Checking);
    _upgradeCurrencySystem->Subscribe(this, &CardsTutorial::OnPillsChanged);
    _levelProgress->OnActivateLevelFinish.Subscribe(this, &CardsTutorial::NextLevel);
    _subscribed = true;
}

void CardsTutorial::Unsubscribe() {
    _subscribed = false;
    _cardsController->OnCardsChanged.Unsubscribe(this, &CardsTutorial::Checking);
    _upgradeCurrencySystem->Unsubscribe(this, &CardsTutorial::OnPillsChanged);
    _levelProgress->OnActivateLevelFinish.Unsubscribe(this, &CardsTutorial::NextLevel);
}

void CardsTutorial::OnPillsChanged(int) {
    Checking();
}

void CardsTutorial::NextLevel(int) {
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
}

bool CardsTutorial::ShelterCanUpgrade() {
    const CardsDataElement* shelter = _cardsController->GetCardData(CardType::Shelter);
    // Asks for the tier after the present one: at tier 2 the test is for tier 3. No card data
    // means no upgrade.
    return shelter && _cardsController->EnoughtUpgradeToTier(CardType::Shelter, shelter->CurrentTier + 1);
}

void CardsTutorial::Checking() {
    // Cancelled before any test, so a change that makes the upgrade unaffordable also ends the
    // pending wait.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
    if (_levelProgress->GetCurrentLevelIndex() == 1) return;
    if (ShelterCanUpgrade()) Restart();
}

void CardsTutorial::Restart() {
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
    static_cast<void>(CheckingTask());
}

Engine::Task<> CardsTutorial::CheckingTask() {
    if (_levelProgress->GetCurrentLevelIndex() == 1) co_return;
    // Held locally, so that this task keeps its own token when the source is replaced.
    Engine::CancellationToken token = _cancellationTokenSource.GetToken();
    co_await Engine::WaitWhile([this] { return _gameStateController->GetCurrentState() != GameplayStateType::Process; },
                               token);
    co_await WaitWhileMainIsHide(token);
    // Copies or Pills may have been spent during the wait; the subscriptions then remain for the
    // next change.
    if (!ShelterCanUpgrade()) co_return;
    Unsubscribe();
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialCards);
}

}  // namespace Gameplay::Tutorial
