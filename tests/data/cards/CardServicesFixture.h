#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "data/cards/CardsController.h"
#include "data/cards/CardsData.h"
#include "data/chests/ChestController.h"
#include "data/chests/FreeChestController.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/formulas/MiningDurationCalculator.h"
#include "data/formulas/SpawningTimerCalculator.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/ReadSettings.h"
#include "data/settings/SpawningSettings.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/PrefsResource.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/rewards/RewardsSystem.h"
#include "loop/installers/ResourcesInstaller.h"
#include "support/game/GameRunFixture.h"

// The card, chest and card-formula services over a data folder and preferences that a restart keeps, wired as the
// game wires them: a kept root container with the framework's services and the game's values, and a game container
// with the balance settings (given instances) and the services. What a test stores before `Start` is what that run
// finds. The settings are small and known:
//   rarities  Common: Shelter, Water, Manufacture, CharactersTime, CharactersLimit; Uncommon: Food, PowerPlant;
//             Rare: Fuel, Rock; Epic: Metal, Ammunition
//   tiers     Common 0..5, a step to tier t costs 2^t copies and 10 * 2^(t-1) Pills, the income factor is t + 1;
//             Uncommon 0..3 (factor t + 1); Rare and Epic 0..2
//   chests    Chest1: 10..20 Pills, a Common slot of 2..2; Chest2: 5 Pills, an Epic slot of 1..3;
//             Chest3: no Pills, two Common slots of 1..1; Chest4: 7 Pills, no slots; Chest5: no row
namespace Gameplay::Testing {

inline constexpr std::string_view CardsCatalogue = R"({"_elements": [
  {"CardName": "Shelter", "CardType": "Shelter", "RareType": "Common"},
  {"CardName": "Water", "CardType": "Water", "RareType": "Common"},
  {"CardName": "Manufacture", "CardType": "Manufacture", "RareType": "Common"},
  {"CardName": "CharactersTime", "CardType": "CharactersTime", "RareType": "Common"},
  {"CardName": "CharactersLimit", "CardType": "CharactersLimit", "RareType": "Common"},
  {"CardName": "Food", "CardType": "Food", "RareType": "Uncommon"},
  {"CardName": "PowerPlant", "CardType": "PowerPlant", "RareType": "Uncommon"},
  {"CardName": "Fuel", "CardType": "Fuel", "RareType": "Rare"},
  {"CardName": "Rock", "CardType": "Rock", "RareType": "Rare"},
  {"CardName": "Metal", "CardType": "Metal", "RareType": "Epic"},
  {"CardName": "Ammunition", "CardType": "Ammunition", "RareType": "Epic"}
]})";

inline constexpr std::string_view CardsBalance = R"({
  "_elements": [
    {"RareType": "Common", "Settings": [
      {"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0},
      {"Tier": 1, "Multiplier": 2, "CardsNeeded": 2, "UpgradeCurrencyNeeded": 10},
      {"Tier": 2, "Multiplier": 3, "CardsNeeded": 4, "UpgradeCurrencyNeeded": 20},
      {"Tier": 3, "Multiplier": 4, "CardsNeeded": 8, "UpgradeCurrencyNeeded": 40},
      {"Tier": 4, "Multiplier": 5, "CardsNeeded": 16, "UpgradeCurrencyNeeded": 80},
      {"Tier": 5, "Multiplier": 6, "CardsNeeded": 32, "UpgradeCurrencyNeeded": 160}]},
    {"RareType": "Uncommon", "Settings": [
      {"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0},
      {"Tier": 1, "Multiplier": 2, "CardsNeeded": 3, "UpgradeCurrencyNeeded": 15},
      {"Tier": 2, "Multiplier": 3, "CardsNeeded": 6, "UpgradeCurrencyNeeded": 30},
      {"Tier": 3, "Multiplier": 4, "CardsNeeded": 9, "UpgradeCurrencyNeeded": 45}]},
    {"RareType": "Rare", "Settings": [
      {"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0},
      {"Tier": 1, "Multiplier": 3, "CardsNeeded": 2, "UpgradeCurrencyNeeded": 50},
      {"Tier": 2, "Multiplier": 5, "CardsNeeded": 4, "UpgradeCurrencyNeeded": 100}]},
    {"RareType": "Epic", "Settings": [
      {"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0},
      {"Tier": 1, "Multiplier": 4, "CardsNeeded": 2, "UpgradeCurrencyNeeded": 90},
      {"Tier": 2, "Multiplier": 8, "CardsNeeded": 4, "UpgradeCurrencyNeeded": 180}]}
  ],
  "_miningSpeedElements": [{"Tier": 0, "Decreasing": 20}, {"Tier": 1, "Decreasing": 30}],
  "_incomeIncreasingElements": [{"Tier": 0, "Multiplier": 1.0}],
  "_unitLimitsElements": [{"Tier": 0, "Units": 2}, {"Tier": 1, "Units": 5}],
  "_unitSpawnSpeedElements": [{"Tier": 0, "ReducingMinutes": 1}, {"Tier": 1, "ReducingMinutes": 3}]
})";

inline constexpr std::string_view Chests = R"({"_elements": [
  {"Type": "Chest1", "UpgradeCurrencyCount": [10, 20], "Cards": [{"CardType": "Common", "Count": [2, 2]}]},
  {"Type": "Chest2", "UpgradeCurrencyCount": [5, 5], "Cards": [{"CardType": "Epic", "Count": [1, 3]}]},
  {"Type": "Chest3", "UpgradeCurrencyCount": [0, 0],
   "Cards": [{"CardType": "Common", "Count": [1, 1]}, {"CardType": "Common", "Count": [1, 1]}]},
  {"Type": "Chest4", "UpgradeCurrencyCount": [7, 7], "Cards": []}
]})";

// The second band's multiplier is beyond 64 bits.
inline constexpr std::string_view MineBalance = R"({
  "DurationOfExtraction": [10.0, 20.0, 35.5],
  "_incomes": [{"Type": "Water", "Income": "7"}],
  "_multipliers": [{"Type": "Water", "_elementsByTier": [
    {"Tier": [1, 9], "MultiplierValue": "1"},
    {"Tier": [10, 19], "MultiplierValue": "100000000000000000000"}]}]
})";

class CardServicesFixture : public GameRunFixture {
protected:
    CardServicesFixture() {
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"}]})");
        cardsBalanceSettings.Bind(cardsSettings);
        spawningSettings.generalTimer = 600.0f;
    }

    // Brings up a run: the root container starts first, then the game's; the values' first events are past.
    void Start() {
        _game = &StartRun([this](Engine::Container& c) {
            c.BindInstance(cardsSettings).AsSelf();
            c.BindInstance(cardsBalanceSettings).AsSelf();
            c.BindInstance(chestsSettings).AsSelf();
            c.BindInstance(mineBalanceSettings).AsSelf();
            c.BindInstance(spawningSettings).AsSelf();
            c.BindInstance(quantitativeUnitSettings).AsSelf();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<CardsController>().AsSelf();
            c.Bind<ChestController>().AsSelf();
            c.Bind<FreeChestController>().AsSelf().AsInterfaces<Engine::ITickable>().Eager();
            c.Bind<MineIncomeCalculator>().AsSelf();
            c.Bind<MiningDurationCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<SpawningTimerCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<MaximumUnitsCountCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        });
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
    }

    // A new run of the application over the same data folder and preferences.
    void StartAgain() {
        Restart();
        Start();
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return _game->Resolve<T>();
    }
    [[nodiscard]] CardsController& GetCards() { return Get<CardsController>(); }
    [[nodiscard]] UpgradeCurrencySystem& GetPills() { return Get<UpgradeCurrencySystem>(); }

    // Before `Start`: the collection the next run finds.
    static void StoreCards(std::initializer_list<CardsDataElement> elements) {
        CardsData data;
        for (const CardsDataElement& element : elements)
            data.Elements.push_back(std::make_shared<CardsDataElement>(element));
        data.SaveToFile();
    }
    // The collection as its file holds it now.
    [[nodiscard]] static std::vector<CardsDataElement> ReadStoredCards() {
        std::vector<CardsDataElement> stored;
        for (const auto& element : CardsData::LoadOrCreate().Elements) stored.push_back(*element);
        return stored;
    }

    CardsSettings cardsSettings = ReadSettings<CardsSettings>(CardsCatalogue);
    CardsBalanceSettings cardsBalanceSettings = ReadSettings<CardsBalanceSettings>(CardsBalance);
    ChestsSettings chestsSettings = ReadSettings<ChestsSettings>(Chests);
    MineBalanceSettings mineBalanceSettings = ReadSettings<MineBalanceSettings>(MineBalance);
    SpawningSettings spawningSettings;
    QuantitativeUnitSettings quantitativeUnitSettings;

private:
    Engine::Container* _game = nullptr;
};

}  // namespace Gameplay::Testing

namespace Gameplay {

inline void PrintTo(const CardsDataElement& element, std::ostream* out) {
    *out << "{" << Brennic::DescribeMember(element.Type) << ", tier " << element.CurrentTier << ", copies "
         << element.CurrentNumber << "}";
}

}  // namespace Gameplay
