#include "loop/offline/AutomaticPlayingSystem.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "combat/objects/UnitCombatController.h"
#include "data/enums/GridKinds.h"
#include "data/enums/PlayKinds.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Wait.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/spawning/SpawningSystem.h"
#include "framework/core/DebugSystem.h"
#include "framework/rewards/RewardStruct.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "loop/state/GameStateController.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardMovementAnimation.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// The factories start a tenth of a second of game time after the units, so the fights' results settle first.
constexpr double FactoryPassDelay = 0.1;

// Puts the game state back however the unit pass ends: a state left at `SimulateTime` would stop the game for good.
class StateRestorer {
public:
    StateRestorer(GameStateController& controller, GameplayStateType during)
        : _controller(controller), _before(controller.GetCurrentState()) {
        _controller.SetCurrentState(during);
    }
    ~StateRestorer() { _controller.SetCurrentState(_before); }
    StateRestorer(const StateRestorer&) = delete;
    StateRestorer& operator=(const StateRestorer&) = delete;

private:
    GameStateController& _controller;
    GameplayStateType _before;
};

struct UnitToSimulate {
    int tier;
    size_t place;  // in the grid's list, which settles equal tiers
    Engine::Ref<UnitCombatController> combat;
};

// Coins and the level's total, as every coin reward pays them; the flight starts in the middle of the screen.
void PayCoins(Brennic::RewardsSystem& rewards, Brennic::SoundSystem& sounds, RewardAnimationHelper& animations,
              const Brennic::BigInteger& value, bool withVisualization) {
    std::string amount = Brennic::ToDecimal(value);
    std::shared_ptr<RewardMovementAnimation> flight;
    if (withVisualization)
        flight = std::make_shared<RewardMovementAnimation>(animations, Brennic::RewardType::SoftCurrency,
                                                           Utilities::BigIntegerExtensions::ToShortString(value));
    rewards.GiveReward(std::vector<Brennic::RewardStruct>{{Brennic::RewardType::SoftCurrency, amount},
                                                          {Brennic::RewardType::SoftCurrencyTotal, amount}},
                       {}, std::move(flight));
    if (withVisualization) sounds.PlaySound(Brennic::Sound::SoftCurrency);
    sounds.PlaySound(Brennic::Sound::RefillCoins);
}

}  // namespace

Engine::Task<> AutomaticPlayingSystem::SimulateTime(Duration timeValue, bool autoreward, bool firstLoading) {
    const double seconds = timeValue.count();
    SimulateUnits(seconds, firstLoading);

    // Each simulation counts its own production, so one that overlaps another, or follows one whose reward is still
    // held, neither adds to nor wipes out what the other owes.
    Brennic::BigInteger produced = 0;
    co_await Engine::Delay(FactoryPassDelay);
    std::vector<Engine::Ref<Mine>> mines;
    if (Level* level = _levelReference->GetValue()) mines = level->GetMines();
    for (const Engine::Ref<Mine>& reference : mines) {
        Mine* mine = reference.TryGet();
        MineState* state = mine ? mine->GetState() : nullptr;
        if (!state || !state->IsActive()) continue;
        try {
            Brennic::BigInteger income = mine->SimulateTime(seconds);
            // A clock set back, or a balance row gone wrong, earns nothing rather than taking coins away.
            if (income > 0) produced += income;
        } catch (const std::exception& error) {
            Brennic::DebugSystem::LogError(
                fmt::format("[AutomaticPlayingSystem] - A factory could not play out the time away: {}", error.what()));
        }
    }

    co_await _spawningSystem->SimulateTimeTask(seconds, firstLoading);

    if (autoreward || _needReward) {
        // A reward is already held for the player (the "Welcome Back" offer still open): it stays as it is, to be paid
        // once when its offer is taken, and this one is paid now beside it.
        if (!_needReward) _reward = produced;
        PayCoins(*_rewardsSystem, *_soundSystem, *_rewardAnimationHelper, produced, false);
        co_return;
    }
    _reward = std::move(produced);
    _needReward = true;
    OnNeedReward.Invoke(_reward);
}

void AutomaticPlayingSystem::GetReward(bool withVisualization) {
    GetReward(Brennic::BigInteger(_reward), withVisualization);
}

void AutomaticPlayingSystem::GetReward(const Brennic::BigInteger& value, bool withVisualization) {
    if (!_needReward) {
        Brennic::DebugSystem::LogWarning(
            "[AutomaticPlayingSystem] - No reward of the time away is waiting; nothing paid.");
        return;
    }
    if (value < 0) {
        Brennic::DebugSystem::LogError(
            fmt::format("[AutomaticPlayingSystem] - A reward of {} coins cannot be paid; the reward stays waiting.",
                        Brennic::ToDecimal(value)));
        return;
    }
    _needReward = false;
    PayCoins(*_rewardsSystem, *_soundSystem, *_rewardAnimationHelper, value, withVisualization);
}

void AutomaticPlayingSystem::Dispose() {
    if (!_needReward) return;
    try {
        GetReward(false);
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(fmt::format(
            "[AutomaticPlayingSystem] - The reward of the time away could not be paid at the end: {}", error.what()));
    }
}

void AutomaticPlayingSystem::SimulateUnits(double seconds, bool firstLoading) {
    StateRestorer restorer(*_gameStateController, GameplayStateType::SimulateTime);

    // Taken before any fight: a fight may replace what stands on the cells it conquers.
    std::vector<UnitToSimulate> units;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        Entity* entity = cell->GetEntity();
        Engine::Ref<UnitCombatController> combat = _unitCombatControllers->Get(cell->GetEntityObject());
        if (!entity || !combat) continue;
        units.push_back({entity->GetTier(), units.size(), std::move(combat)});
    }
    std::sort(units.begin(), units.end(), [](const UnitToSimulate& a, const UnitToSimulate& b) {
        return a.tier != b.tier ? a.tier > b.tier : a.place < b.place;
    });

    for (const UnitToSimulate& unit : units) {
        UnitCombatController* combat = unit.combat.TryGet();
        if (!combat) continue;
        // One unit's failure costs that unit's fight only; the others, the factories and the spawners still play out.
        try {
            combat->SimulateTime(seconds, firstLoading);
        } catch (const std::exception& error) {
            Brennic::DebugSystem::LogError(
                fmt::format("[AutomaticPlayingSystem] - A unit could not play out the time away: {}", error.what()));
        }
    }
}

}  // namespace Gameplay
