/*
 * Answers balance questions by scanning the row lists and, for amounts, parsing the matching row's
 * text. Tier questions go in two steps: `GetMultiplierElement` picks the resource's band list,
 * then `GetBand` or `GetNextBigTier` scans its bands. Such a lookup can fail for want of a row or
 * of a fitting band, and the message tells the two apart.
 */
#include "data/settings/MineBalanceSettings.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

namespace {

// Amounts are decimal text in the asset, read on every lookup.
Brennic::BigInteger ParseBalanceAmount(std::string_view text, const std::string& what) {
    // The callers build `what` before the parse, so that text is formatted even when the parse
    // succeeds.
    Brennic::BigInteger value;
    if (!Brennic::TryParseDecimal(text, value))
        throw Engine::FormatError(fmt::format("{}: \"{}\" is not a decimal integer", what, text));
    return value;
}

// Works for row types with a `type` member. The reference aims into the caller's list and lasts
// only while that list is unchanged.
template <class Row>
const Row& FindByType(const std::vector<Row>& rows, SpecialResourceType type, std::string_view list) {
    for (const Row& row : rows) {
        if (row.type == type) return row;
    }
    throw Engine::InvalidOperationError(
        fmt::format("MineBalanceSettings: {} has no row for {}", list, Brennic::DescribeMember(type)));
}

}  // namespace

Brennic::BigInteger MineBalanceSettings::GetIncomeValue(SpecialResourceType type) const {
    const MineIncomeElement& row = FindByType(_incomes, type, "_incomes");
    return ParseBalanceAmount(row.income,
                              fmt::format("MineBalanceSettings: the income of {}", Brennic::DescribeMember(type)));
}

Brennic::BigInteger MineBalanceSettings::GetMultiplierValue(SpecialResourceType type, int tier) const {
    const MineMultiplierByTierElement& band = GetBand(type, tier);
    return ParseBalanceAmount(band.multiplierValue, fmt::format("MineBalanceSettings: the multiplier of {} at tier {}",
                                                                Brennic::DescribeMember(type), tier));
}

int MineBalanceSettings::GetCurrentBigTier(SpecialResourceType type, int tier) const {
    return GetBand(type, tier).tier.x;
}

int MineBalanceSettings::GetNextBigTier(SpecialResourceType type, int tier) const {
    for (const MineMultiplierByTierElement& band : GetMultiplierElement(type).elementsByTier) {
        // The answer depends on list order, so bands have to be listed by rising first tier: with
        // 1-9, 10-24 and 25-49, tier 12 skips 1 and 10 and answers 25.
        if (band.tier.x > tier) return band.tier.x;
    }
    throw Engine::InvalidOperationError(
        fmt::format("MineBalanceSettings: {} has no band above tier {}", Brennic::DescribeMember(type), tier));
}

glm::vec2 MineBalanceSettings::GetCostMultiplierValues(SpecialResourceType type) const {
    return FindByType(_costMultipliers, type, "_costMultipliers").costMultiplier;
}

Brennic::BigInteger MineBalanceSettings::GetMultiplierIncrease(SpecialResourceType type, int oldTier,
                                                               int currentTier) const {
    // Both multipliers are looked up and parsed before the zero test, so a tier without a band
    // raises even when the old multiplier is 0. Multipliers 10 and 25 give 2.
    Brennic::BigInteger oldMultiplier = GetMultiplierValue(type, oldTier);
    Brennic::BigInteger currentMultiplier = GetMultiplierValue(type, currentTier);
    if (oldMultiplier == 0) return 0;
    return currentMultiplier / oldMultiplier;
}

float MineBalanceSettings::GetDurationOfExtraction(int numberOnLevel) const {
    if (numberOnLevel < 0 || static_cast<size_t>(numberOnLevel) >= durationOfExtraction.size())
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("MineBalanceSettings: no mining time for the factory number {} (there are {})", numberOnLevel,
                        durationOfExtraction.size()));
    return durationOfExtraction[static_cast<size_t>(numberOnLevel)];
}

const MineMultiplierElement& MineBalanceSettings::GetMultiplierElement(SpecialResourceType type) const {
    return FindByType(_multipliers, type, "_multipliers");
}

const MineMultiplierByTierElement& MineBalanceSettings::GetBand(SpecialResourceType type, int tier) const {
    for (const MineMultiplierByTierElement& band : GetMultiplierElement(type).elementsByTier) {
        // Where two bands share a tier the earlier one wins: with 1-10 and 10-20, tier 10 belongs
        // to the first.
        if (band.tier.x <= tier && tier <= band.tier.y) return band;
    }
    throw Engine::InvalidOperationError(
        fmt::format("MineBalanceSettings: no band of {} holds tier {}", Brennic::DescribeMember(type), tier));
}

}  // namespace Gameplay
