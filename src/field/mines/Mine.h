#pragma once

#include <glm/vec3.hpp>

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"
#include "utilities/tables/CachedComponent.h"

// A factory on the grid: it mines coins in cycles whose length is set by its place on the level. When a cycle ends an
// automated factory pays at once; a manual one halts its timer and raises `OnIncome` once, then waits until the
// player collects it. Buying tiers raises its income; a purchase that reaches a new band of tiers also pays "Pills"
// and raises `OnMultiplierChange` with how many times the band multiplies the old one; what counts is the band of the
// tier before and after the purchase, so a factory restored at a high tier pays only when it truly crosses into the
// next band. A factory with a cart among its children rolls it out once its cycle is past 0.9 and back in when the
// cycle is paid. Time away is turned into whole cycles. It joins its level's list of factories when it starts and
// leaves when destroyed; the game loop ticks the list while the game is in play. A factory whose template lacks a
// `MineState` never works.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic {
class RewardsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class GradeAnimationController;
class Level;
class LevelReference;
class MineBalanceSettings;
class MineIncomeCalculator;
class MineRequiredCard;
class MineState;
class MiningDurationCalculator;
class RewardAnimationHelper;
class SoftCurrencySystem;
class SpecialResource;
class TrolleyAnimator;

class Mine final : public Utilities::CachedComponent<Mine> {
public:
    static void DescribeFields(Engine::Fields<Mine>& fields);

    // One frame of play.
    void Tick();
    // Pays the running cycle and starts the next, and sends the cart back in. `manual` is the player's collect, which
    // flies the coins from `targetForAnimation` (a point on the field) to their counter and sounds them.
    void GetReward(const glm::vec3& targetForAnimation, bool manual);
    // Buys `tier` more tiers for `cost` coins, kept within 1 and the balance's highest tier; nothing when the coins
    // do not cover `cost` (or `cost` is negative). When the new tier lies in a higher band than the old one, an
    // "x3" label of how many times the band multiplies rises over `rewardTarget`, and once it has shown, the band's
    // "Pills" fly from there to their counter.
    void Upgrade(int tier, const Brennic::BigInteger& cost, const glm::vec3& rewardTarget);
    // The coins earned over `seconds` away: whole cycles for an automated factory, whose timer keeps the whole
    // seconds left over (and may pass its cycle, which the next tick pays); nothing for a manual one, whose timer
    // runs on so that the next tick finds the cycle waiting. Nothing at all for a span that is not positive, and never
    // less than nothing.
    [[nodiscard]] Brennic::BigInteger SimulateTime(double seconds);
    // A cycle that waits when the factory changes state is paid at once: automating a full factory empties it.
    void StateChange();

    // Seconds of the running cycle.
    [[nodiscard]] float GetTimer() const { return _timer; }
    void SetTimer(float timer) { _timer = timer; }
    // The factory's place on the level, from the lowest up; selects its mining time and its kill-reward divisor.
    [[nodiscard]] int GetNumberOnLevel() const { return _numberOnLevel; }
    void SetNumberOnLevel(int number) { _numberOnLevel = number; }
    // A finished cycle waits to be collected; the timer stands still meanwhile.
    [[nodiscard]] bool GetNeedManualGettingReward() const { return _needManualGettingReward; }
    void SetNeedManualGettingReward(bool need) { _needManualGettingReward = need; }

    // Null when the object has none.
    [[nodiscard]] MineState* GetState();
    // The running cycle's share done, within 0 and 1.
    [[nodiscard]] float GetProgress() const;
    // Seconds a cycle takes; raises for a place the balance lists no time for.
    [[nodiscard]] float GetMiningDuration() const;
    // The coins of one cycle; 0 when they cannot be worked out (a missing row or component), so that a misbuilt
    // factory pays nothing rather than stopping play.
    [[nodiscard]] Brennic::BigInteger GetIncome() const;

    Engine::Event<> OnIncome;
    Engine::Event<> OnStateChange;
    Engine::Event<const Brennic::BigInteger&> OnMultiplierChange;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    [[nodiscard]] Entity* GetEntity() const;
    // The first tier of the band above `tier`; past the last band, a tier no factory reaches.
    [[nodiscard]] int GetNextBigTier(int tier) const;
    void PayBandReward(int oldTier, int newTier, const glm::vec3& rewardTarget);
    [[nodiscard]] int GetUpgradeCurrencyReward(int tier) const;
    void RaiseStateChange() { OnStateChange.Invoke(); }

    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<MineBalanceSettings> _mineBalanceSettings;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<MineIncomeCalculator> _mineIncomeCalculator;
    Engine::Inject<MiningDurationCalculator> _miningDurationCalculator;
    Engine::Inject<RewardAnimationHelper> _rewardAnimationHelper;
    Engine::Inject<GradeAnimationController> _gradeAnimationController;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;

    float _timer = 0;
    int _numberOnLevel = 0;
    bool _needManualGettingReward = false;
    Engine::Ref<Level> _level;  // the level whose list it joined
    mutable Engine::Ref<Entity> _entity;
    Engine::Ref<MineState> _mineState;
    bool _mineStateLooked = false;
    SpecialResourceType _specialResourceType = SpecialResourceType::None;
    Engine::Ref<TrolleyAnimator> _trolleyAnimator;  // the cart among its children, when it has one
};

}  // namespace Gameplay
