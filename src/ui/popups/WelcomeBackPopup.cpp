/*
 * Offers an absence reward and pays it through the system that reported it. `Initialize`
 * subscribes to that report; `OnNeedReward` stores the amount, clears `_paid` and shows the
 * window. Both buttons end in `Pay`, one directly and the other through a watched advertisement,
 * and `_paid` is the gate they share.
 */
#include "ui/popups/WelcomeBackPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/views/UiPopup.h"
#include "loop/level/LevelProgress.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "loop/saves/SaveLoadSystem.h"
#include "services/ads/IAdsManager.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/formatting/TimeUtils.h"

namespace Gameplay {

namespace {
// Must match the place of the `WatchForDouble` callback in the list given to `SetButtonCallbacks`.
constexpr int DoubleButton = 1;
}  // namespace

void WelcomeBackPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { Collect(); }, [this] { WatchForDouble(); }});
    _automaticPlayingSystem->OnNeedReward.Subscribe(this, &WelcomeBackPopup::OnNeedReward);
    // Joined to whoever listened before, as every popup with an advertisement button listens.
    Engine::Ref<WelcomeBackPopup> self(this);
    IAdsManager::Action previous = _adsManager->GetOnRewardedIsAvailableChanged();
    _adsManager->SetOnRewardedIsAvailableChanged([self, previous] {
        if (previous) previous();
        // The manager keeps this callback, so the popup is looked up at each call and skipped once
        // it is gone.
        if (WelcomeBackPopup* popup = self.TryGet()) popup->UpdateAvailability();
    });
}

// So 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
double WelcomeBackPopup::RoundAbsence(double seconds) {
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(seconds);
}

void WelcomeBackPopup::OnNeedReward(const Brennic::BigInteger& reward) {
    // Done first, so that a later report can neither replace `_reward` nor clear `_paid` a second
    // time.
    _automaticPlayingSystem->OnNeedReward.Unsubscribe(this, &WelcomeBackPopup::OnNeedReward);
    _reward = reward;
    _paid = false;
    Engine::UiPopup& popup = GetPopup();
    popup.SetLabelTexts({fmt::format("Zone {0}", _levelProgress->GetCurrentLevelIndex()),
                         _timeUtils->Left(RoundAbsence(_saveLoadSystem->GetAbsenceTime().count())),
                         Utilities::BigIntegerExtensions::ToShortString(_reward)});
    // Set before the window shows, so that the second button opens in its right state.
    UpdateAvailability();
    ShowPopup();
}

void WelcomeBackPopup::Collect() {
    Pay(_reward);
}

void WelcomeBackPopup::WatchForDouble() {
    if (_paid) return;
    Engine::Ref<WelcomeBackPopup> self(this);
    _adsManager->ShowRewarded([self] {
        if (WelcomeBackPopup* popup = self.TryGet()) popup->OnWatched();
    });
}

void WelcomeBackPopup::OnWatched() {
    Pay(_reward * DoubleRewardFactor);
}

void WelcomeBackPopup::Pay(const Brennic::BigInteger& value) {
    if (_paid) return;
    // Set before the payment, so that a call arriving while it runs already finds the gate shut.
    _paid = true;
    _automaticPlayingSystem->GetReward(value, true);
    Engine::UiPopup& popup = GetPopup();
    // A watched advertisement may report when the window is not up; the reward is still paid, and
    // only the closing is left out.
    if (popup.GetState() == Engine::WindowState::Showing || popup.GetState() == Engine::WindowState::Shown)
        ClosePopup();
}

void WelcomeBackPopup::UpdateAvailability() {
    GetPopup().SetButtonInteractable(DoubleButton, _adsManager->IsRewardedAvailable());
}

}  // namespace Gameplay
