/*
 * Answers balance questions about cards by searching lists of rows for a tier. Costs and the
 * general multiplier go through the card's rarity, which comes from the card catalogue, and then
 * through that rarity's rows. The four bonus getters search one list each and need neither a card
 * nor the catalogue. A missing row raises an error that names what was looked for; no default is
 * made up. The reader at the end binds the catalogue pointer when the settings are read from JSON.
 */
#include "data/settings/CardsBalanceSettings.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "data/settings/CardsSettings.h"
#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

namespace {

// The one catalogue asset, found by its fixed path.
constexpr std::string_view CardsSettingsPath = "Settings/CardsSettings";

template <class Row>
const Row& FindByTier(const std::vector<Row>& rows, int tier, std::string_view list) {
    // Rows are matched by their `tier` field, not by position, so gaps and any order are fine; of
    // two rows with the same tier the first wins.
    for (const Row& row : rows) {
        if (row.tier == tier) return row;
    }
    throw Engine::InvalidOperationError(fmt::format("CardsBalanceSettings: {} has no row for tier {}", list, tier));
}

}  // namespace

const std::vector<CardRareElement>& CardsBalanceSettings::GetCardRareElements(CardType card) const {
    // The reader below accepts an empty reference and leaves the pointer null, so that case first
    // shows up here.
    if (!_cardsSettings)
        throw Engine::InvalidOperationError("CardsBalanceSettings: no card catalogue is bound (_cardsSettings)");
    CardRareType rarity = _cardsSettings->GetCardRareType(card);
    for (const CardsBalanceSettingsElement& element : _elements) {
        // Returns a reference into `_elements`, valid only while these settings live and the list
        // is unchanged.
        if (element.rareType == rarity) return element.settings;
    }
    throw Engine::InvalidOperationError(fmt::format("CardsBalanceSettings: no tiers for the rarity {} of the card {}",
                                                    Brennic::DescribeMember(rarity), Brennic::DescribeMember(card)));
}

int CardsBalanceSettings::GetMaximumTierValue(CardType card) const {
    const std::vector<CardRareElement>& rows = GetCardRareElements(card);
    // On an empty range `max_element` returns the end iterator, which must not be dereferenced.
    if (rows.empty())
        throw Engine::InvalidOperationError(
            fmt::format("CardsBalanceSettings: the rarity of the card {} has no tiers", Brennic::DescribeMember(card)));
    // Takes the highest tier, not the last row or the number of rows: tiers 1, 5, 3 give 5.
    return std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.tier < b.tier; })->tier;
}

int CardsBalanceSettings::GetCardNeededValue(CardType card, int tier) const {
    return GetCardTierElement(card, tier).cardsNeeded;
}

int CardsBalanceSettings::GetCardUpgradeCurrencyNeededValue(CardType card, int tier) const {
    return GetCardTierElement(card, tier).upgradeCurrencyNeeded;
}

int CardsBalanceSettings::GetCardMultiplierValue(CardType card, int tier) const {
    return GetCardTierElement(card, tier).multiplier;
}

int CardsBalanceSettings::GetMiningSpeedMultiplier(int tier) const {
    return FindByTier(_miningSpeedElements, tier, "_miningSpeedElements").decreasing;
}

int CardsBalanceSettings::GetReducingMinutesForSpawningUnits(int tier) const {
    return FindByTier(_unitSpawnSpeedElements, tier, "_unitSpawnSpeedElements").reducingMinutes;
}

int CardsBalanceSettings::GetAdditionalUnitLimit(int tier) const {
    return FindByTier(_unitLimitsElements, tier, "_unitLimitsElements").units;
}

float CardsBalanceSettings::GetIncomeIncreasingMultiplier(int tier) const {
    return FindByTier(_incomeIncreasingElements, tier, "_incomeIncreasingElements").multiplier;
}

const CardRareElement& CardsBalanceSettings::GetCardTierElement(CardType card, int tier) const {
    for (const CardRareElement& row : GetCardRareElements(card)) {
        if (row.tier == tier) return row;
    }
    throw Engine::InvalidOperationError(fmt::format("CardsBalanceSettings: the rarity of the card {} has no tier {}",
                                                    Brennic::DescribeMember(card), tier));
}

}  // namespace Gameplay

void Engine::FieldReader<const Gameplay::CardsSettings*>::Read(const nlohmann::json& json,
                                                               const Gameplay::CardsSettings*& out,
                                                               FieldContext& context) {
    if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
        out = nullptr;
        return;
    }
    // `is_string` is tested first because `get_ref` to a string raises a type error on any other
    // JSON kind. The path must match exactly, as there is a single catalogue to point to.
    if (!json.is_string() || json.get_ref<const std::string&>() != Gameplay::CardsSettingsPath)
        context.FailExpected(fmt::format("\"{}\"", Gameplay::CardsSettingsPath), json);
    // The pointer refers to the shared instance and does not own it, so these settings must never
    // delete it.
    out = Gameplay::CardsSettings::GetInstance();
    if (!out) context.Fail("content/Settings/CardsSettings.json does not exist");
}
