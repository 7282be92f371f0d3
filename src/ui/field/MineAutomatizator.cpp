/*
 * Ties the automation button to one factory and redraws it on events. OnStarted launches
 * StartTask, which waits a frame, finds the factory, reads which card and tier it needs, and only
 * then subscribes. Changes of the cards, the upgrade currency and the automated state all lead to
 * UpdateView, which picks the icon under `_lock`. A loaded level goes to SendEvent, which
 * announces without redrawing, and a press goes to ShowPopup. `_subscribed` tells OnDestroyed
 * whether there is anything to undo.
 */
#include "ui/field/MineAutomatizator.h"

#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// Lives as long as the application, as the game's other shared events do.
struct NeedPopupEvent {
    Engine::Event<Mine&> event;
};

// Holds a flag for its own lifetime, so that an update that throws does not leave the view locked for good.
class LockScope {
public:
    // Sets the flag without looking at its old value, and the destructor clears it rather than
    // restoring it. The caller must therefore test the flag first: a nested scope would unlock the
    // outer one early.
    explicit LockScope(bool& lock) : _lock(lock) { _lock = true; }
    ~LockScope() { _lock = false; }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    bool& _lock;
};

}  // namespace

void MineAutomatizator::DescribeFields(Engine::Fields<MineAutomatizator>& fields) {
    fields.Add("_button", &MineAutomatizator::_button);
    fields.Add("_icon", &MineAutomatizator::_icon);
    fields.Add("_automatedSprite", &MineAutomatizator::_automatedSprite);
    fields.Add("_automateAvailableSprite", &MineAutomatizator::_automateAvailableSprite);
    fields.Add("_automateUnavailableSprite", &MineAutomatizator::_automateUnavailableSprite);
    fields.Add("_additionalSprite", &MineAutomatizator::_additionalSprite);
}

// The event lives in the application's statics, not in a button, so a listener subscribes once and
// hears the presses of buttons created later.
Engine::Event<Mine&>& MineAutomatizator::OnNeedPopup() {
    return Engine::Application::Get().GetStatic<NeedPopupEvent>().event;
}

Engine::SceneObject& MineAutomatizator::GetButtonObject() const {
    return _button->GetObject();
}

void MineAutomatizator::OnStarted() {
    (void)StartTask();
}

Engine::Task<> MineAutomatizator::StartTask() {
    // The factory's cards and state are set by the time a frame has passed.
    co_await Engine::NextFrame();
    // The object can be destroyed during the wait, so this test comes before any use of its
    // members.
    if (IsDestroyed()) co_return;
    Mine* mine = FindFactory(*_uiLayerBridgeTable, *_mineTable, *this);
    if (!mine) co_return;
    _mine = Engine::Ref<Mine>(mine);
    // Without a card, `_cardType` and `_neededCardTier` keep their defaults and the button still
    // works with those.
    if (Engine::Ref<MineRequiredCard> card = _mineRequiredCardTable->Get(&mine->GetObject())) {
        _cardType = card->GetType();
        _neededCardTier = card->GetTier();
    }
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::LevelLoaded, this, &MineAutomatizator::SendEvent);
    _cardsController->OnCardsChanged.Subscribe(this, &MineAutomatizator::UpdateView);
    if (MineState* state = mine->GetState()) {
        // Kept as a reference of its own, so that OnDestroyed can unsubscribe from this state
        // without going through the factory.
        _mineState = Engine::Ref<MineState>(state);
        state->OnAutomatedStateChanged.Subscribe(this, &MineAutomatizator::UpdateView);
    }
    _upgradeCurrencySystem->Subscribe(this, &MineAutomatizator::OnUpgradeCurrencyChanged);
    // No wait separates the subscriptions above, so OnDestroyed meets either none of them or the
    // whole set.
    _subscribed = true;
    _button->OnClick.Subscribe(this, &MineAutomatizator::ShowPopup);
    UpdateView();
}

void MineAutomatizator::OnDestroyed() {
    if (!_subscribed) return;
    _globalEventsSystem->Unsubscribe(Brennic::GlobalEventType::LevelLoaded, this, &MineAutomatizator::SendEvent);
    _cardsController->OnCardsChanged.Unsubscribe(this, &MineAutomatizator::UpdateView);
    if (MineState* state = _mineState.TryGet())
        state->OnAutomatedStateChanged.Unsubscribe(this, &MineAutomatizator::UpdateView);
    _upgradeCurrencySystem->Unsubscribe(this, &MineAutomatizator::OnUpgradeCurrencyChanged);
}

void MineAutomatizator::OnUpgradeCurrencyChanged(int) {
    UpdateView();
}

bool MineAutomatizator::IsAutomationAvailable() {
    return _cardsController->EnoughtUpgradeToTier(_cardType, _neededCardTier);
}

void MineAutomatizator::UpdateView() {
    // Drops a call that arrives while an update is running, which would otherwise recurse through
    // the event invoked below.
    if (_lock) return;
    LockScope scope(_lock);
    MineState* state = _mineState.TryGet();
    if (state && state->GetAutomated()) {
        _button->SetInteractable(false);
        _icon->SetSprite(_automatedSprite);
        _additionalSprite->SetActive(false);
    } else {
        _button->SetInteractable(true);
        bool available = IsAutomationAvailable();
        _icon->SetSprite(available ? _automateAvailableSprite : _automateUnavailableSprite);
        // Sent at each refresh that finds automation within reach, not only at the first, so
        // listeners must accept repeats.
        if (available) _globalEventsSystem->Invoke(Brennic::GlobalEventType::AutomatizationMineAvailable);
        _additionalSprite->SetActive(true);
    }
}

void MineAutomatizator::SendEvent() {
    if (IsAutomationAvailable()) _globalEventsSystem->Invoke(Brennic::GlobalEventType::AutomatizationMineAvailable);
}

void MineAutomatizator::ShowPopup() {
    Tutorial::InteractiveTutorialElement::NotifyClick(GetButtonObject(), *_globalEventsSystem);
    // The click is reported to the tutorial even when the factory is gone; the popup is then not
    // asked for.
    if (Mine* mine = _mine.TryGet()) OnNeedPopup().Invoke(*mine);
}

}  // namespace Gameplay
