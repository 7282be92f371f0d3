/*
 * Checks four formulas that cards act on: mining time, spawn timer, unit limit and mine income.
 * Cards reach them by two routes: StoreCards puts them in place before Start, while OpenCard and
 * IncreasingTier change them once the services run. Either way the calculators have to answer with
 * the current tier at the next call. A test that goes through several sets of cards calls Restart
 * before it stores the next one.
 */
#include <gtest/gtest.h>

#include "data/cards/CardServicesFixture.h"
#include "engine/core/Errors.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;

// The helpers look their calculator up at the moment of the call, so no reference is held across a
// Restart.
class CardCalculatorsTests : public CardServicesFixture {
protected:
    [[nodiscard]] float GetMiningDuration(int numberOnLevel) {
        return Get<MiningDurationCalculator>().GetDuration(numberOnLevel);
    }
    [[nodiscard]] float GetSpawningTimer() { return Get<SpawningTimerCalculator>().GetDuration(); }
    [[nodiscard]] int GetUnitLimit() { return Get<MaximumUnitsCountCalculator>().GetUnitLimit(); }
    [[nodiscard]] BigInteger GetIncome(CardType requiredCard, int tier) {
        return Get<MineIncomeCalculator>().GetIncomeValue(SpecialResourceType::Water, requiredCard, tier);
    }
};

TEST_F(CardCalculatorsTests, WithoutTheirCardsTheFormulasGiveTheListedValues) {
    Start();
    EXPECT_EQ(Get<MiningDurationCalculator>().GetCardsMultiplier(), 1.0f);
    EXPECT_EQ(GetMiningDuration(0), 10.0f);
    EXPECT_EQ(GetMiningDuration(2), 35.5f);
    EXPECT_EQ(GetSpawningTimer(), 600.0f);
    EXPECT_EQ(GetUnitLimit(), 10);
    EXPECT_EQ(GetIncome(CardType::Water, 3), 21);
    // The listed places are 0 to 2, so 3 and -1 are the nearest numbers outside them on either
    // side.
    EXPECT_THROW((void)GetMiningDuration(3), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)GetMiningDuration(-1), Engine::ArgumentOutOfRangeError);
}

TEST_F(CardCalculatorsTests, TheCardNumbersAreCurrentFromStartAndFollowEveryChange) {
    StoreCards({{CardType::PowerPlant, 0, 0}, {CardType::CharactersTime, 0, 0}, {CardType::CharactersLimit, 0, 0}});
    Start();
    // PowerPlant at tier 0 takes 20 percent off the mining time.
    EXPECT_FLOAT_EQ(GetMiningDuration(0), 8.0f);
    // Compared exactly, so the formula has to take the same float steps: 0.01 x 20 first, then 1
    // minus that, then times the listed 20.
    EXPECT_EQ(GetMiningDuration(1), 20.0f * (1.0f - 0.01f * 20.0f));
    EXPECT_EQ(GetSpawningTimer(), 540.0f);
    EXPECT_EQ(GetUnitLimit(), 12);

    GetPills().Add(1000);
    GetCards().AddCards(CardType::PowerPlant, 3);
    GetCards().IncreasingTier(CardType::PowerPlant);
    GetCards().AddCards(CardType::CharactersTime, 2);
    GetCards().IncreasingTier(CardType::CharactersTime);
    GetCards().AddCards(CardType::CharactersLimit, 2);
    GetCards().IncreasingTier(CardType::CharactersLimit);
    // One tier up, PowerPlant takes 30 percent instead of 20: 10 x 0.7. The timer goes from 10 to
    // 30 percent off 600, and the limit from 2 to 5 above its base of 10.
    EXPECT_FLOAT_EQ(GetMiningDuration(0), 7.0f);
    EXPECT_EQ(GetSpawningTimer(), 420.0f);
    EXPECT_EQ(GetUnitLimit(), 15);
}

TEST_F(CardCalculatorsTests, TheSpawnTimerAndUnitLimitChangeWhenTheirCardIsOpened) {
    Start();
    GetCards().OpenCard(CardType::CharactersTime);
    EXPECT_EQ(GetSpawningTimer(), 540.0f);
    GetCards().OpenCard(CardType::CharactersLimit);
    EXPECT_EQ(GetUnitLimit(), 12);
    GetCards().OpenCard(CardType::PowerPlant);
    EXPECT_FLOAT_EQ(GetMiningDuration(2), 35.5f * 0.8f);
}

TEST_F(CardCalculatorsTests, IncomeMultipliesTheRequiredCardAndManufactureAtTheirTiersExactly) {
    struct Case {
        const char* name;
        // The list only points at an array that lives as long as the cases it was
        // brace-initialised in; a Case copied out of this test would be left dangling.
        std::initializer_list<CardsDataElement> cards;
        CardType required;
        int tier;
        BigInteger income;
    };
    // Without cards the income is 7 x tier, and a card that counts multiplies it by its own tier
    // plus 1. Tier 12 brings in this factor as well, which lifts 7 x 12 x 6 x 6 = 3024 far past 64
    // bits.
    const BigInteger band = boost::multiprecision::pow(BigInteger(10), 20);
    const Case cases[] = {
        {"no cards", {}, CardType::Water, 4, 28},
        {"the required card at tier 2", {{CardType::Water, 2, 0}}, CardType::Water, 4, 7 * 4 * 3},
        {"another card does not count", {{CardType::Food, 2, 0}}, CardType::Water, 4, 28},
        {"Manufacture too",
         {{CardType::Water, 2, 0}, {CardType::Manufacture, 1, 0}},
         CardType::Water,
         4,
         7 * 4 * 3 * 2},
        {"Manufacture required counts twice", {{CardType::Manufacture, 2, 0}}, CardType::Manufacture, 4, 7 * 4 * 3 * 3},
        {"beyond 64 bits",
         {{CardType::Water, 5, 0}, {CardType::Manufacture, 5, 0}},
         CardType::Water,
         12,
         BigInteger(7 * 12 * 6 * 6) * band},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StoreCards(c.cards);
        Start();
        EXPECT_EQ(GetIncome(c.required, c.tier), c.income);
    }
}

}  // namespace
}  // namespace Gameplay::Testing
