/*
 * Shows a collect button for a factory's waiting cycle and pays that cycle on a press. OnStarted
 * finds the factory, listens to its income and state events and evaluates once. IsRewardWaiting is
 * the single test behind both the button's visibility and the payment, so the two cannot follow
 * different rules. A press notifies the tutorial, collects, starts the delayed announcement and
 * evaluates again.
 */
#include "ui/field/GettingMineRewardButton.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void GettingMineRewardButton::DescribeFields(Engine::Fields<GettingMineRewardButton>& fields) {
    fields.Add("_button", &GettingMineRewardButton::_button);
    fields.Add("_targetForReward", &GettingMineRewardButton::_targetForReward);
}

Engine::SceneObject& GettingMineRewardButton::GetButtonObject() const {
    return _button->GetObject();
}

void GettingMineRewardButton::OnStarted() {
    Mine* mine = FindFactory(*_uiLayerBridgeTable, *_mineTable, *this);
    // The factory went before its set started; the set goes with it.
    if (!mine) return;
    _mine = Engine::Ref<Mine>(mine);
    _button->OnClick.Subscribe(this, &GettingMineRewardButton::Click);
    mine->OnIncome.Subscribe(this, &GettingMineRewardButton::ChangeState);
    mine->OnStateChange.Subscribe(this, &GettingMineRewardButton::ChangeState);
    // Catches a cycle that was already waiting before the listeners were added.
    ChangeState();
}

void GettingMineRewardButton::OnDestroyed() {
    // Null when OnStarted found no factory or the factory has gone; then there is nothing to
    // unsubscribe from.
    if (Mine* mine = _mine.TryGet()) {
        mine->OnIncome.Unsubscribe(this, &GettingMineRewardButton::ChangeState);
        mine->OnStateChange.Unsubscribe(this, &GettingMineRewardButton::ChangeState);
    }
}

bool GettingMineRewardButton::IsRewardWaiting() {
    Mine* mine = _mine.TryGet();
    if (!mine) return false;
    MineState* state = mine->GetState();
    // A factory without a state counts as manual, so its reward can still wait for a press.
    bool automated = state && state->GetAutomated();
    return !automated && mine->GetNeedManualGettingReward();
}

void GettingMineRewardButton::ChangeState() {
    bool show = IsRewardWaiting();
    _button->GetObject().SetActive(show);
    // Both factory events lead here, so one waiting cycle may be announced more than once.
    if (show) _globalEventsSystem->Invoke(Brennic::GlobalEventType::RewardForMineGenerated);
}

void GettingMineRewardButton::Click() {
    // The factory pays whatever it is asked to: only a cycle that waits is collected, so a second press that reaches
    // the button before it hides pays nothing.
    if (!IsRewardWaiting()) return;
    Tutorial::InteractiveTutorialElement::NotifyClick(GetButtonObject(), *_globalEventsSystem);
    _mine->GetReward(_targetForReward->GetTransform().GetPosition(), true);
    (void)AnnounceReceivedTask();
    // Comes after GetReward, so that the test sees the factory as the payment left it.
    ChangeState();
}

Engine::Task<> GettingMineRewardButton::AnnounceReceivedTask() {
    // The frame's wait lets Click finish, including its update of the button, before listeners
    // hear of the reward.
    co_await Engine::NextFrame();
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::RewardFromMineReceived);
}

}  // namespace Gameplay
