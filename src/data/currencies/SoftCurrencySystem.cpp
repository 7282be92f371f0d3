/*
 * Forwards each coin operation to two big-integer registry values, the balance and the level's
 * running total. Earning raises both and spending lowers one, so the total can tell a level with
 * nothing earned from one whose coins were all spent. The start-up grant relies on that
 * difference.
 */
#include "data/currencies/SoftCurrencySystem.h"

#include <utility>

#include "loop/level/LevelProgress.h"

namespace Gameplay {

namespace {
// The 1-based number of the level on which the starting coins are given.
constexpr int FIRST_LEVEL_INDEX = 1;
}  // namespace

using Brennic::BigInteger;
using Brennic::ResourceType;

void SoftCurrencySystem::Initialize() {
    // The total is tested, not the balance: a player who earned 5 coins and spent them has a
    // balance of 0 but a total of 5, and gets no second grant.
    if (_levelProgress->GetCurrentLevelIndex() != FIRST_LEVEL_INDEX || GetTotal() != 0) return;
    Add(BigInteger(STARTING_COINS));
}

void SoftCurrencySystem::Add(const BigInteger& value) {
    Brennic::ResourcesBigIntController& values = _resourcesSystem->GetBigInt();
    values.Add(ResourceType::SoftCurrency, value);
    values.Add(ResourceType::SoftCurrencyTotal, value);
}

void SoftCurrencySystem::Take(const BigInteger& value) {
    _resourcesSystem->GetBigInt().Take(ResourceType::SoftCurrency, value);
}

BigInteger SoftCurrencySystem::Get() const {
    return _resourcesSystem->GetBigInt().Get(ResourceType::SoftCurrency);
}

BigInteger SoftCurrencySystem::GetTotal() const {
    return _resourcesSystem->GetBigInt().Get(ResourceType::SoftCurrencyTotal);
}

bool SoftCurrencySystem::Enough(const BigInteger& value) const {
    // A price equal to the balance is covered, so spending down to exactly 0 is allowed.
    return value <= Get();
}

void SoftCurrencySystem::Subscribe(const void* key, std::function<void(const BigInteger&)> callback) {
    static_cast<void>(_resourcesSystem->GetBigInt().Subscribe(ResourceType::SoftCurrency, key, std::move(callback)));
}

void SoftCurrencySystem::Unsubscribe(const void* key) {
    _resourcesSystem->GetBigInt().Unsubscribe(ResourceType::SoftCurrency, key);
}

void SoftCurrencySystem::Reset() {
    Brennic::ResourcesBigIntController& values = _resourcesSystem->GetBigInt();
    values.Reset(ResourceType::SoftCurrency);
    // With the total at 0 again, `Initialize` would grant the starting coins once more if it ran
    // on the first level.
    values.Reset(ResourceType::SoftCurrencyTotal);
}

}  // namespace Gameplay
