/*
 * Computes a kill's reward as the product of two whole numbers: the summed shares of the level's
 * mines and a factor for the enemy's tier. Each is made whole before they are multiplied, so the
 * product is exact. Nothing is stored between calls.
 */
#include "data/formulas/RewardForKillCalculator.h"

#include <cmath>

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "engine/core/Errors.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"

namespace Gameplay {

namespace {

constexpr float FirstTierFactor = 15.0f;
constexpr float FactorPerTier = 7.5f;

}  // namespace

Brennic::BigInteger RewardForKillCalculator::GetReward(int enemyTier) const {
    // `GetMinesShare` uses the level without a check of its own, so this test has to come first.
    if (!_levelReference->GetValue()) return 0;
    return GetMinesShare() * GetTierFactor(enemyTier);
}

Brennic::BigInteger RewardForKillCalculator::GetMinesShare() const {
    Brennic::BigInteger sum = 0;
    for (const auto& standing : _levelReference->GetValue()->GetMines()) {
        Mine* mine = standing.TryGet();
        if (!mine) continue;
        MineState* state = mine->GetState();
        if (!state || !state->IsActive() || !state->GetAutomated()) continue;
        float divisor = _rewardForKillSettings->GetMinesMultiplier(mine->GetNumberOnLevel());
        // Each share is cut before it is added: two incomes of 10 with a divisor of 4 give 2 + 2 =
        // 4, not 5.
        double share = mine->GetIncome().convert_to<double>() / static_cast<double>(divisor);
        // A divisor of 0 gives infinity, or NaN when the income is 0 as well; neither converts to
        // a whole number.
        if (!std::isfinite(share))
            throw Engine::InvalidOperationError(
                fmt::format("RewardForKillSettings: the divisor {} of factory {} leaves no share of its income",
                            divisor, mine->GetNumberOnLevel()));
        // Any finite double is a whole number of coins once truncated, and a big integer holds it exactly.
        sum += Brennic::BigInteger(std::trunc(share));
    }
    return sum;
}

Brennic::BigInteger RewardForKillCalculator::GetTierFactor(int enemyTier) const {
    const CardsDataElement* rock = _cardsController->GetCardData(CardType::Rock);
    float cards = rock ? _cardsBalanceSettings->GetIncomeIncreasingMultiplier(rock->CurrentTier) : 1.0f;
    // Tier 3 with a card multiplier of 1.5 gives (2 * 7.5 + 15) * 1.5 = 45. Tier 2 without the
    // card gives 22.5, which rounds to 22.
    float factor = ((static_cast<float>(enemyTier) - 1.0f) * FactorPerTier + FirstTierFactor) * cards;
    // The default rounding mode sends halves to the even neighbour.
    float rounded = std::nearbyint(factor);
    if (!std::isfinite(rounded))
        throw Engine::InvalidOperationError(
            fmt::format("The kill reward's factor for tier {} is not a number of coins", enemyTier));
    return Brennic::BigInteger(rounded);
}

}  // namespace Gameplay
