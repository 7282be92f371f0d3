#pragma once

#include <chrono>

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "framework/numbers/BigInteger.h"

// Time away played out at once, in a fixed order: the units' fights (highest tier first, with the game state at
// `SimulateTime` and always put back), then, a tenth of a second of game time later, the active factories, whose
// production becomes `Reward` in coins, then the spawners. The reward is paid at once (`autoreward`, a return to the
// running game) or held and announced through `OnNeedReward` until something pays it; a held reward is paid exactly
// once, also when the game ends first. A negative span (the clock set back) reaches every pass unchanged, but no
// negative reward is ever offered or paid.
namespace Brennic {
class RewardsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class GameStateController;
class LevelGrid;
class LevelReference;
class RewardAnimationHelper;
class SpawningSystem;
class UnitCombatController;

class AutomaticPlayingSystem final : public Engine::IDisposable {
public:
    using Duration = std::chrono::duration<double>;

    Engine::Task<> SimulateTime(Duration timeValue, bool autoreward, bool firstLoading);

    // Pays `Reward`, or `value` (the popup passes `Reward` or twice it), with a flight to the counter when asked.
    void GetReward(bool withVisualization);
    void GetReward(const Brennic::BigInteger& value, bool withVisualization);

    void Dispose() override;

    [[nodiscard]] const Brennic::BigInteger& GetReward() const { return _reward; }
    [[nodiscard]] bool IsRewardPending() const { return _needReward; }

    Engine::Event<const Brennic::BigInteger&> OnNeedReward;

private:
    void SimulateUnits(double seconds, bool firstLoading);

    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<Utilities::ComponentTable<UnitCombatController>> _unitCombatControllers;
    Engine::Inject<RewardAnimationHelper> _rewardAnimationHelper;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;

    Brennic::BigInteger _reward;
    bool _needReward = false;
};

}  // namespace Gameplay
