#pragma once

#include <string>
#include <string_view>

#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"
#include "ui/windows/BasePopup.h"

// The coins earned while the player was away, offered once after a cold start: the zone, the time away and the
// amount, with button 0 to collect them and button 1 to watch an advertisement for twice as much (pressable only while
// one can be shown). It opens on the first reward the time away holds for the player, and never again in the run.
//
// The reward is paid once: whichever button pays first, every later press, a second report of a watched
// advertisement and a press during the hide pay nothing. Until then the reward waits in `AutomaticPlayingSystem`,
// which also keeps it through a return to the game (paying that return's own earnings beside it) and pays it, without
// the flight, when the game ends first.
namespace Utilities {
class TimeUtils;
}

namespace Gameplay {

class AutomaticPlayingSystem;
class IAdsManager;
class LevelProgress;
class SaveLoadSystem;

class WelcomeBackPopup final : public BasePopup {
public:
    static constexpr std::string_view PopupName = "Welcome Back";
    static constexpr int DoubleRewardFactor = 2;

    // Wires the buttons and listens for the reward and for the advertisements' availability.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return PopupName; }

    // The time away as the popup writes it: to the nearest second, halves to the even one.
    [[nodiscard]] static double RoundAbsence(double seconds);

private:
    void OnNeedReward(const Brennic::BigInteger& reward);
    void Collect();
    void WatchForDouble();
    void OnWatched();
    // Pays `value` unless a reward was paid already; then closes.
    void Pay(const Brennic::BigInteger& value);
    void UpdateAvailability();

    Engine::Inject<AutomaticPlayingSystem> _automaticPlayingSystem;
    Engine::Inject<SaveLoadSystem> _saveLoadSystem;
    Engine::Inject<Utilities::TimeUtils> _timeUtils;
    Engine::Inject<IAdsManager> _adsManager;
    Engine::Inject<LevelProgress> _levelProgress;

    Brennic::BigInteger _reward;
    bool _paid = true;  // nothing is offered before the reward comes
};

}  // namespace Gameplay
