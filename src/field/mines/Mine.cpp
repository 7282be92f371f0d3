#include "field/mines/Mine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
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
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// Past the last band there is nothing to cross into.
constexpr int NoBandAbove = std::numeric_limits<int>::max();

int ClampToInt(double value) {
    if (!(value > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

void Mine::DescribeFields(Engine::Fields<Mine>&) {}

void Mine::OnStarted() {
    if (Level* level = _levelReference->GetValue()) {
        _level = Engine::Ref<Level>(level);
        level->AddMine(*this);
    }
    if (MineState* state = GetState()) state->OnAutomatedStateChanged.Subscribe(this, &Mine::RaiseStateChange);
    OnStateChange.Subscribe(this, &Mine::StateChange);
    if (Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(&GetObject()))
        _specialResourceType = resource->GetType();
    if (Entity* entity = GetEntity()) _nextBigTier = GetNextBigTier(entity->GetTier());
}

void Mine::OnDestroyed() {
    CachedComponent<Mine>::OnDestroyed();
    OnIncome.Clear();
    if (Level* level = _level.TryGet()) level->RemoveMine(*this);
}

MineState* Mine::GetState() {
    if (!_mineStateLooked) {
        _mineStateLooked = true;
        _mineState = Engine::Ref<MineState>(GetObject().GetComponent<MineState>());
    }
    return _mineState.TryGet();
}

Entity* Mine::GetEntity() const {
    if (!_entity) _entity = _entitiesTable->Get(&GetObject());
    return _entity.TryGet();
}

float Mine::GetMiningDuration() const {
    return _miningDurationCalculator->GetDuration(_numberOnLevel);
}

float Mine::GetProgress() const {
    return std::clamp(_timer / GetMiningDuration(), 0.0f, 1.0f);
}

Brennic::BigInteger Mine::GetIncome() const {
    try {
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
    if (_needManualGettingReward) return;
    _timer += Engine::Application::Get().GetTime().GetDeltaTime();
    if (!(_timer > GetMiningDuration())) return;
    if (state->GetAutomated()) {
        GetReward(glm::vec3(0), false);
        return;
    }
    _needManualGettingReward = true;
    OnIncome.Invoke();
}

void Mine::GetReward([[maybe_unused]] const glm::vec3& targetForAnimation, bool manual) {
    _timer = 0;
    _needManualGettingReward = false;
    std::string income = Brennic::ToDecimal(GetIncome());
    _rewardsSystem->GiveReward(std::vector<Brennic::RewardStruct>{{Brennic::RewardType::SoftCurrency, income},
                                                                  {Brennic::RewardType::SoftCurrencyTotal, income}});
    if (!manual) return;
    _soundSystem->PlaySound(Brennic::Sound::SoftCurrency);
    _soundSystem->PlaySound(Brennic::Sound::RefillCoins);
}

void Mine::StateChange() {
    if (_needManualGettingReward) GetReward(glm::vec3(0), false);
}

void Mine::Upgrade(int tier, const Brennic::BigInteger& cost, [[maybe_unused]] const glm::vec3& rewardTarget) {
    if (cost < 0 || !_softCurrencySystem->Enough(cost)) return;
    Entity* entity = GetEntity();
    if (!entity) return;
    _softCurrencySystem->Take(cost);
    int oldTier = entity->GetTier();
    long long sum = static_cast<long long>(oldTier) + tier;
    int newTier = static_cast<int>(std::clamp<long long>(sum, 1, std::max(1, _mineBalanceSettings->maxTier)));
    entity->SetTier(newTier);

    int next = GetNextBigTier(newTier);
    if (next == _nextBigTier) return;
    _nextBigTier = next;
    int reward = GetUpgradeCurrencyReward(newTier);
    _rewardsSystem->GiveReward(Brennic::RewardStruct(Brennic::RewardType::UpgradeCurrency, std::to_string(reward)));
    _soundSystem->PlaySound(Brennic::Sound::UpgradeCurrencyPick);
    if (OnMultiplierChange.GetCount() == 0) return;
    Brennic::BigInteger oldMultiplier = _mineBalanceSettings->GetMultiplierValue(_specialResourceType, oldTier);
    Brennic::BigInteger newMultiplier = _mineBalanceSettings->GetMultiplierValue(_specialResourceType, newTier);
    OnMultiplierChange.Invoke(oldMultiplier == 0 ? Brennic::BigInteger(0) : newMultiplier / oldMultiplier);
}

int Mine::GetNextBigTier(int tier) const {
    try {
        return _mineBalanceSettings->GetNextBigTier(_specialResourceType, tier);
    } catch (const Engine::InvalidOperationError&) {
        return NoBandAbove;
    }
}

int Mine::GetUpgradeCurrencyReward(int tier) const {
    const MineBalanceSettings& balance = *_mineBalanceSettings;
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
    if (!(duration > 0)) return 0;
    int cycles = ClampToInt(std::trunc(away / duration));
    _timer += static_cast<float>(std::trunc(std::fmod(away, duration)));
    return GetIncome() * cycles;
}

}  // namespace Gameplay
