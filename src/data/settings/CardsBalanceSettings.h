#pragma once

#include <vector>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// What cards do and cost (Settings/CardsBalanceSettings): per rarity a row per card tier (its income factor and the
// copies and "Pills" that reaching it takes; tiers start at 0), and per tier the mining speed-up, the kill reward
// factor, the extra units and the minutes off the spawn timer.
//   - A card's rarity comes from the catalogue in `_cardsSettings`. The file names it by its asset path
//     ("Settings/CardsSettings"), and reading the file resolves it to `CardsSettings::GetInstance()`; `Bind` sets it
//     for an asset built in code. Without a catalogue the card lookups raise `InvalidOperationError`.
//   - Every lookup takes the first matching row and raises `InvalidOperationError` when there is none.
namespace Gameplay {

class CardsSettings;

struct CardRareElement {
    int tier = 0;
    int multiplier = 0;
    int cardsNeeded = 0;
    int upgradeCurrencyNeeded = 0;

    static void DescribeFields(Engine::Fields<CardRareElement>& fields) {
        fields.Add("Tier", &CardRareElement::tier);
        fields.Add("Multiplier", &CardRareElement::multiplier);
        fields.Add("CardsNeeded", &CardRareElement::cardsNeeded);
        fields.Add("UpgradeCurrencyNeeded", &CardRareElement::upgradeCurrencyNeeded);
    }
};

struct CardsBalanceSettingsElement {
    CardRareType rareType = CardRareType::Common;
    std::vector<CardRareElement> settings;

    static void DescribeFields(Engine::Fields<CardsBalanceSettingsElement>& fields) {
        fields.Add("RareType", &CardsBalanceSettingsElement::rareType);
        fields.Add("Settings", &CardsBalanceSettingsElement::settings);
    }
};

struct CardMiningSpeedElement {
    int tier = 0;
    int decreasing = 0;  // percent off the mining time

    static void DescribeFields(Engine::Fields<CardMiningSpeedElement>& fields) {
        fields.Add("Tier", &CardMiningSpeedElement::tier);
        fields.Add("Decreasing", &CardMiningSpeedElement::decreasing);
    }
};

struct CardIncomeIncreasingElement {
    int tier = 0;
    float multiplier = 0.0f;  // factor on the kill reward

    static void DescribeFields(Engine::Fields<CardIncomeIncreasingElement>& fields) {
        fields.Add("Tier", &CardIncomeIncreasingElement::tier);
        fields.Add("Multiplier", &CardIncomeIncreasingElement::multiplier);
    }
};

struct CardUnitLimitsElement {
    int tier = 0;
    int units = 0;  // extra units allowed

    static void DescribeFields(Engine::Fields<CardUnitLimitsElement>& fields) {
        fields.Add("Tier", &CardUnitLimitsElement::tier);
        fields.Add("Units", &CardUnitLimitsElement::units);
    }
};

struct CardUnitSpawnSpeedElement {
    int tier = 0;
    int reducingMinutes = 0;  // minutes off the spawn timer

    static void DescribeFields(Engine::Fields<CardUnitSpawnSpeedElement>& fields) {
        fields.Add("Tier", &CardUnitSpawnSpeedElement::tier);
        fields.Add("ReducingMinutes", &CardUnitSpawnSpeedElement::reducingMinutes);
    }
};

class CardsBalanceSettings : public Brennic::StaticSettingsAsset<CardsBalanceSettings> {
public:
    void Bind(const CardsSettings& cardsSettings) { _cardsSettings = &cardsSettings; }
    [[nodiscard]] const CardsSettings* GetCardsSettings() const { return _cardsSettings; }

    // The tier rows of the card's rarity.
    [[nodiscard]] const std::vector<CardRareElement>& GetCardRareElements(CardType card) const;
    [[nodiscard]] int GetMaximumTierValue(CardType card) const;
    [[nodiscard]] int GetCardNeededValue(CardType card, int tier) const;
    [[nodiscard]] int GetCardUpgradeCurrencyNeededValue(CardType card, int tier) const;
    [[nodiscard]] int GetCardMultiplierValue(CardType card, int tier) const;
    [[nodiscard]] int GetMiningSpeedMultiplier(int tier) const;
    [[nodiscard]] int GetReducingMinutesForSpawningUnits(int tier) const;
    [[nodiscard]] int GetAdditionalUnitLimit(int tier) const;
    [[nodiscard]] float GetIncomeIncreasingMultiplier(int tier) const;

    static void DescribeFields(Engine::Fields<CardsBalanceSettings>& fields) {
        fields.Add("_cardsSettings", &CardsBalanceSettings::_cardsSettings);
        fields.Add("_elements", &CardsBalanceSettings::_elements);
        fields.Add("_miningSpeedElements", &CardsBalanceSettings::_miningSpeedElements);
        fields.Add("_incomeIncreasingElements", &CardsBalanceSettings::_incomeIncreasingElements);
        fields.Add("_unitLimitsElements", &CardsBalanceSettings::_unitLimitsElements);
        fields.Add("_unitSpawnSpeedElements", &CardsBalanceSettings::_unitSpawnSpeedElements);
    }

private:
    [[nodiscard]] const CardRareElement& GetCardTierElement(CardType card, int tier) const;

    const CardsSettings* _cardsSettings = nullptr;
    std::vector<CardsBalanceSettingsElement> _elements;
    std::vector<CardMiningSpeedElement> _miningSpeedElements;
    std::vector<CardIncomeIncreasingElement> _incomeIncreasingElements;
    std::vector<CardUnitLimitsElement> _unitLimitsElements;
    std::vector<CardUnitSpawnSpeedElement> _unitSpawnSpeedElements;
};

}  // namespace Gameplay

// The catalogue is written as its asset path, "Settings/CardsSettings" (null or "" for none), and resolved to the
// loaded catalogue as the file is read; a missing catalogue file fails the read.
template <>
struct Engine::FieldReader<const Gameplay::CardsSettings*> {
    static void Read(const nlohmann::json& json, const Gameplay::CardsSettings*& out, FieldContext& context);
};
