#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"
#include "framework/numbers/BigInteger.h"

// The factories' balance (Settings/MineBalanceSettings): mining times, base incomes, tier bands that multiply the
// income, the upgrade cost curve and the "Pills" paid for upgrades.
//   - Every lookup takes the first row whose key matches, in list order, and raises `InvalidOperationError` when
//     none does (the operation that asked is aborted).
//   - Incomes and multipliers exceed 64 bits, so they are decimal text, parsed on every lookup; text that is not a
//     decimal integer raises `FormatError`.
//   - A band's `Tier` holds its first (x) and last (y) tier, both inclusive.
namespace Gameplay {

struct MineIncomeElement {
    SpecialResourceType type = SpecialResourceType::None;
    std::string income;

    static void DescribeFields(Engine::Fields<MineIncomeElement>& fields) {
        fields.Add("Type", &MineIncomeElement::type);
        fields.Add("Income", &MineIncomeElement::income);
    }
};

struct MineMultiplierByTierElement {
    glm::ivec2 tier{0, 0};
    std::string multiplierValue;

    static void DescribeFields(Engine::Fields<MineMultiplierByTierElement>& fields) {
        fields.Add("Tier", &MineMultiplierByTierElement::tier);
        fields.Add("MultiplierValue", &MineMultiplierByTierElement::multiplierValue);
    }
};

struct MineMultiplierElement {
    SpecialResourceType type = SpecialResourceType::None;
    std::vector<MineMultiplierByTierElement> elementsByTier;

    static void DescribeFields(Engine::Fields<MineMultiplierElement>& fields) {
        fields.Add("Type", &MineMultiplierElement::type);
        fields.Add("_elementsByTier", &MineMultiplierElement::elementsByTier);
    }
};

struct MineCostMultiplierElement {
    SpecialResourceType type = SpecialResourceType::None;
    glm::vec2 costMultiplier{0.0f, 0.0f};  // x: factor, y: growth rate per tier

    static void DescribeFields(Engine::Fields<MineCostMultiplierElement>& fields) {
        fields.Add("Type", &MineCostMultiplierElement::type);
        fields.Add("CostMultiplier", &MineCostMultiplierElement::costMultiplier);
    }
};

class MineBalanceSettings : public Brennic::StaticSettingsAsset<MineBalanceSettings> {
public:
    [[nodiscard]] Brennic::BigInteger GetIncomeValue(SpecialResourceType type) const;
    // The multiplier of the band that holds `tier`.
    [[nodiscard]] Brennic::BigInteger GetMultiplierValue(SpecialResourceType type, int tier) const;
    // The first tier of the band that holds `tier`.
    [[nodiscard]] int GetCurrentBigTier(SpecialResourceType type, int tier) const;
    // The first tier of the first band that starts above `tier`; a tier in the last band has none and raises.
    [[nodiscard]] int GetNextBigTier(SpecialResourceType type, int tier) const;
    [[nodiscard]] glm::vec2 GetCostMultiplierValues(SpecialResourceType type) const;
    // multiplier(currentTier) / multiplier(oldTier), truncated; 0 when the old multiplier is 0.
    [[nodiscard]] Brennic::BigInteger GetMultiplierIncrease(SpecialResourceType type, int oldTier,
                                                            int currentTier) const;
    // `durationOfExtraction[numberOnLevel]`; `ArgumentOutOfRangeError` outside the list.
    [[nodiscard]] float GetDurationOfExtraction(int numberOnLevel) const;

    std::vector<float> durationOfExtraction;
    int maxTier = 320;
    int minUpgradeCurrencyReward = 5;
    int firstBigTier = 10;
    int numberOfTiersToIncreaseReward = 40;
    int sizeOfRewardIncrease = 1;

    static void DescribeFields(Engine::Fields<MineBalanceSettings>& fields) {
        fields.Add("DurationOfExtraction", &MineBalanceSettings::durationOfExtraction);
        fields.Add("MaxTier", &MineBalanceSettings::maxTier);
        fields.Add("_incomes", &MineBalanceSettings::_incomes);
        fields.Add("_multipliers", &MineBalanceSettings::_multipliers);
        fields.Add("_costMultipliers", &MineBalanceSettings::_costMultipliers);
        fields.Add("MinUpgradeCurrencyReward", &MineBalanceSettings::minUpgradeCurrencyReward);
        fields.Add("FirstBigTier", &MineBalanceSettings::firstBigTier);
        fields.Add("NumberOfTiersToIncreaseReward", &MineBalanceSettings::numberOfTiersToIncreaseReward);
        fields.Add("SizeOfRewardIncrease", &MineBalanceSettings::sizeOfRewardIncrease);
    }

private:
    [[nodiscard]] const MineMultiplierElement& GetMultiplierElement(SpecialResourceType type) const;
    [[nodiscard]] const MineMultiplierByTierElement& GetBand(SpecialResourceType type, int tier) const;

    std::vector<MineIncomeElement> _incomes;
    std::vector<MineMultiplierElement> _multipliers;
    std::vector<MineCostMultiplierElement> _costMultipliers;
};

}  // namespace Gameplay
