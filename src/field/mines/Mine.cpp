/*
 * Runs a factory's cycle on two pieces of state, a timer and a flag for a finished cycle that
 * waits. `Tick` adds frame time until the duration is passed, then pays through `GetReward` or
 * sets the flag and stops counting; `GetReward` resets both. Upgrades write the tier to the
 * entity, from which the income is worked out, and pay extra when the tier band changes. A change
 * of the automated flag arrives through the factory's own event and settles a waiting cycle. Time
 * away only moves the timer and returns the coins instead of paying them.
 */
#include "field/mines/Mine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/MineRequiredCard.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/formulas/MiningDurationCalculator.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "ui/animators/TrolleyAnimator.h"
#include "ui/rewards/GradeAnimationController.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardMovementAnimation.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// Past the last band there is nothing to cross into.
constexpr int NoBandAbove = std::numeric_limits<int>::max();
// The share of a cycle after which the cart rolls out.
constexpr float TrolleyShowProgress = 0.9f;

// Whole cycles of a span in 64 bits: no absence, however long against however short a cycle, overflows the count.
int64_t CountCycles(double seconds, double duration) {
    // 100 seconds at 30 a cycle give 3.33, cut to 3.
    double cycles = std::trunc(seconds / duration);
    // The negated test also catches NaN, which 0 / 0 gives.
    if (!(cycles > 0)) return 0;
    // As a double the 64-bit maximum rounds up to 2^63, so a count that reaches it is cut here;
    // casting it would be undefined.
    if (!(cycles < static_cast<double>(std::numeric_limits<int64_t>::max())))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(cycles);
}

}  // namespace

void Mine::DescribeFields(Engine::Fields<Mine>&) {}

void Mine::OnStarted() {
    if (Level* level = _levelReference->GetValue()) {
        // Kept so that destruction leaves the very list that was joined, whatever level is current
        // by then.
        _level = Engine::Ref<Level>(level);
        level->AddMine(*this);
    }
    // The state's event is passed on as the factory's own, to which the factory listens as well,
    // so raising either one settles a waiting cycle.
    if (MineState* state = GetState()) state->OnAutomatedStateChanged.Subscribe(this, &Mine::RaiseStateChange);
    OnStateChange.Subscribe(this, &Mine::StateChange);
    // Read once, so the type must be set before the factory starts. The tier bands use this copy,
    // while `GetIncome` asks the component again.
    if (Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(&GetObject()))
        _specialResourceType = resource->GetType();
    _trolleyAnimator = Engine::Ref<TrolleyAnimator>(GetObject().GetComponentInChildren<TrolleyAnimator>(true));
}

void Mine::OnDestroyed() {
    CachedComponent<Mine>::OnDestroyed();
    OnIncome.Clear();
    // The level may be gone first, and then there is no list to leave.
    if (Level* level = _level.TryGet()) level->RemoveMine(*this);
}

MineState* Mine::GetState() {
    // A miss is remembered too, so a factory without a state does not search its object again on
    // every tick.
    if (!_mineStateLooked) {
        _mineStateLooked = true;
        _mineState = Engine::Ref<MineState>(GetObject().GetComponent<MineState>());
    }
    return _mineState.TryGet();
}

Entity* Mine::GetEntity() const {
    // Unlike the state, a missing entity is looked up again at the next call.
    if (!_entity) _entity = _entitiesTable->Get(&GetObject());
    return _entity.TryGet();
}

float Mine::GetMiningDuration() const {
    return _miningDurationCalculator->GetDuration(_numberOnLevel);
}

float Mine::GetProgress() const {
    // A timer of 45 on a 30 second cycle gives 1, not 1.5; time away can leave it that far ahead.
    return std::clamp(_timer / GetMiningDuration(), 0.0f, 1.0f);
}

Brennic::BigInteger Mine::GetIncome() const {
    try {
        // The components are read at each call, so a tier bought in the middle of a cycle already
        // raises what that cycle pays.
        Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(&GetObject());
        Engine::Ref<MineRequiredCard> card = _mineRequiredCardTable->Get(&GetObject());
        Entity* entity = GetEntity();
        if (!resource || !card || !entity) return 0;
        return _mineIncomeCalculator->GetIncomeValue(resource->GetType(), card->GetType(), entity->GetTier());
    } catch (const std::exception&) {
        return 0;
    }
}

void Mine::Tick() {
    MineState* state = GetState();
    if (!state || !state->IsActive()) return;
    // Handled before the waiting check, so the cart also rolls out for a finished cycle that the
    // player has yet to collect.
    if (TrolleyAnimator* trolley = _trolleyAnimator.TryGet(); trolley && GetProgress() > TrolleyShowProgress)
        trolley->Show();
    if (_needManualGettingReward) return;
    _timer += Engine::Application::Get().GetTime().GetDeltaTime();
    // A timer exactly equal to the duration waits for one more tick.
    if (!(_timer > GetMiningDuration())) return;
    if (state->GetAutomated()) {
        // One payment is made however far the timer has run: 70 on a 30 second cycle pays once and
        // restarts at 0.
        GetReward(glm::vec3(0), false);
        return;
    }
    // Set before the event, so a listener that collects at once clears the flag for good.
    _needManualGettingReward = true;
    OnIncome.Invoke();
}

void Mine::GetReward(const glm::vec3& targetForAnimation, bool manual) {
    // Both are reset before anything is paid, so a state change raised during the payment does not
    // find the cycle still waiting. Whether the cycle is finished is for the caller to check.
    _timer = 0;
    _needManualGettingReward = false;
    Brennic::BigInteger income = GetIncome();
    std::shared_ptr<RewardMovementAnimation> flight;
    // Without a manual collect the pointer stays null and `targetForAnimation` is unused, which is
    // why the automatic callers pass a zero vector.
    if (manual)
        flight = std::make_shared<RewardMovementAnimation>(*_rewardAnimationHelper, Brennic::RewardType::SoftCurrency,
                                                           Utilities::BigIntegerExtensions::ToShortString(income),
                                                           targetForAnimation);
    std::string amount = Brennic::ToDecimal(income);
    _rewardsSystem->GiveReward(std::vector<Brennic::RewardStruct>{{Brennic::RewardType::SoftCurrency, amount},
                                                                  {Brennic::RewardType::SoftCurrencyTotal, amount}},
                               {}, std::move(flight));
    if (manual) {
        _soundSystem->PlaySound(Brennic::Sound::SoftCurrency);
        _soundSystem->PlaySound(Brennic::Sound::RefillCoins);
    }
    if (TrolleyAnimator* trolley = _trolleyAnimator.TryGet()) trolley->Hide();
}

void Mine::StateChange() {
    // The automated flag is not asked, so a change back to manual pays a waiting cycle too.
    if (_needManualGettingReward) GetReward(glm::vec3(0), false);
}

void Mine::Upgrade(int tier, const Brennic::BigInteger& cost, const glm::vec3& rewardTarget) {
    if (cost < 0 || !_softCurrencySystem->Enough(cost)) return;
    // Looked up before the coins are taken, so a factory without an entity costs the player
    // nothing.
    Entity* entity = GetEntity();
    if (!entity) return;
    _softCurrencySystem->Take(cost);
    int oldTier = entity->GetTier();
    // Added in 64 bits, so a huge step cannot overflow before the clamp. With a highest tier of
    // 100, tier 98 plus 5 gives 103, cut to 100. The inner maximum keeps the upper bound from
    // falling below 1, as `std::clamp` needs ordered bounds.
    long long sum = static_cast<long long>(oldTier) + tier;
    int newTier = static_cast<int>(std::clamp<long long>(sum, 1, std::max(1, _mineBalanceSettings->maxTier)));
    entity->SetTier(newTier);
    // The bands of the two tiers, not one remembered since the factory started: a restore sets the tier after that.
    if (GetNextBigTier(oldTier) == GetNextBigTier(newTier)) return;
    // With bands starting at 10 and 25, going from tier 8 to 12 moves the next start from 10 to 25
    // and gets here; going from 12 to 20 keeps it at 25 and does not.
    PayBandReward(oldTier, newTier, rewardTarget);
    if (OnMultiplierChange.GetCount() == 0) return;
    Brennic::BigInteger oldMultiplier = _mineBalanceSettings->GetMultiplierValue(_specialResourceType, oldTier);
    Brennic::BigInteger newMultiplier = _mineBalanceSettings->GetMultiplierValue(_specialResourceType, newTier);
    // An old multiplier of 0 cannot be divided by and is reported as 0.
    OnMultiplierChange.Invoke(oldMultiplier == 0 ? Brennic::BigInteger(0) : newMultiplier / oldMultiplier);
}

void Mine::PayBandReward(int oldTier, int newTier, const glm::vec3& rewardTarget) {
    // Runs once for a purchase, so crossing several bands at once pays a single reward, set by the
    // tier reached.
    Brennic::BigInteger increase = _mineBalanceSettings->GetMultiplierIncrease(_specialResourceType, oldTier, newTier);
    // The label is started first because the flight below needs the time it returns.
    float labelShown =
        _gradeAnimationController->Invoke(GradeAnimationType::Mine, rewardTarget, "x" + Brennic::ToDecimal(increase));
    std::string reward = std::to_string(GetUpgradeCurrencyReward(newTier));
    auto flight = std::make_shared<RewardMovementAnimation>(
        *_rewardAnimationHelper, Brennic::RewardType::UpgradeCurrency, reward, rewardTarget, labelShown);
    _rewardsSystem->GiveReward(Brennic::RewardStruct(Brennic::RewardType::UpgradeCurrency, reward), {},
                               std::move(flight));
    _soundSystem->PlaySound(Brennic::Sound::UpgradeCurrencyPick);
}

int Mine::GetNextBigTier(int tier) const {
    // The settings throw past the last band. One fixed value in place of the exception makes two
    // such tiers compare equal, so an upgrade between them pays no band reward.
    try {
        return _mineBalanceSettings->GetNextBigTier(_specialResourceType, tier);
    } catch (const Engine::InvalidOperationError&) {
        return NoBandAbove;
    }
}

int Mine::GetUpgradeCurrencyReward(int tier) const {
    const MineBalanceSettings& balance = *_mineBalanceSettings;
    // Whole steps only: with a first big tier of 10, a step of 15, a minimum of 5 and an increase
    // of 2, tier 45 gives 35 / 15 = 2 steps and a reward of 9. A step size of 0 or less leaves the
    // minimum.
    int steps = balance.numberOfTiersToIncreaseReward > 0
                    ? (tier - balance.firstBigTier) / balance.numberOfTiersToIncreaseReward
                    : 0;
    return balance.minUpgradeCurrencyReward + balance.sizeOfRewardIncrease * steps;
}

Brennic::BigInteger Mine::SimulateTime(double seconds) {
    if (!(seconds > 0)) return 0;
    MineState* state = GetState();
    if (!state || !state->GetAutomated()) {
        _timer += static_cast<float>(seconds);
        return 0;
    }
    // Whole seconds, halves to even, as the time away is counted.
    double away = std::nearbyint(seconds);
    double duration = GetMiningDuration();
    // Guards the division and the remainder below against a zero, negative or NaN duration.
    if (!(duration > 0)) return 0;
    int64_t cycles = CountCycles(away, duration);
    // After 100 seconds at 30 a cycle, 3 cycles are paid and the timer gains 10. Its earlier value
    // does not enter the count: a timer at 25 becomes 35, which the next tick pays.
    _timer += static_cast<float>(std::trunc(std::fmod(away, duration)));
    // A balance row gone wrong may give a cycle a negative income; time away never takes coins.
    Brennic::BigInteger income = GetIncome();
    if (income < 0) return 0;
    return income * cycles;
}

}  // namespace Gameplay
