#include "data/formulas/MineImprovementCostCalculator.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "data/currencies/SoftCurrencySystem.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

namespace {

// A whole double as an exact big integer. Below 2^63 it passes through 64 bits; above, every such double is its
// 53-bit mantissa shifted left, which keeps each bit of it.
Brennic::BigInteger ToBigInteger(double whole) {
    constexpr double FITS_64_BITS = 9223372036854775808.0;  // 2^63
    constexpr int MANTISSA_BITS = 53;
    double magnitude = std::fabs(whole);
    Brennic::BigInteger result;
    if (magnitude < FITS_64_BITS) {
        result = static_cast<int64_t>(magnitude);
    } else {
        int exponent = 0;
        double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent, fraction in [0.5, 1)
        result = static_cast<int64_t>(std::ldexp(fraction, MANTISSA_BITS));
        result <<= static_cast<unsigned>(exponent - MANTISSA_BITS);
    }
    return whole < 0 ? Brennic::BigInteger(-result) : result;
}

}  // namespace

Brennic::BigInteger MineImprovementCostCalculator::GetCost(SpecialResourceType type, int currentTier) const {
    glm::vec2 curve = _mineBalanceSettings->GetCostMultiplierValues(type);
    float exponent = curve.y * static_cast<float>(currentTier);
    double cost = std::trunc(static_cast<double>(curve.x) * std::exp(static_cast<double>(exponent)));
    if (!std::isfinite(cost))
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("MineImprovementCostCalculator: the cost of {} at tier {} is not a finite number",
                        Brennic::DescribeMember(type), currentTier));
    return ToBigInteger(cost);
}

void MineImprovementCostCalculator::GetAvailableCostAndNumberTiers(SpecialResourceType type, int currentTier,
                                                                   int& availableNumberTiers,
                                                                   Brennic::BigInteger& needSoftCurrency) const {
    availableNumberTiers = 0;
    const int maxTier = _mineBalanceSettings->maxTier;
    if (currentTier >= maxTier) {
        needSoftCurrency = 0;
        return;
    }
    needSoftCurrency = GetCost(type, currentTier);
    if (!_softCurrencySystem->Enough(needSoftCurrency)) return;

    // A run ends before the next band's first tier and never buys a tier above the top one.
    const int nextBigTier = _mineBalanceSettings->GetNextBigTier(type, currentTier);
    availableNumberTiers = 1;
    for (int tier = currentTier + 1; tier < nextBigTier && tier < maxTier; ++tier) {
        Brennic::BigInteger cost = GetCost(type, tier);
        if (!_softCurrencySystem->Enough(needSoftCurrency + cost)) return;
        availableNumberTiers += 1;
        needSoftCurrency += cost;
    }
}

}  // namespace Gameplay
