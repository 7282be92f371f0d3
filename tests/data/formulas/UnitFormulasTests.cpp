/*
 * Pins the unit price, unit damage and enemy damage formulas to worked numbers. Prices are big
 * integers and compared exactly. Damage is a float, and many of its checks compare bit patterns,
 * so a formula that moves to double or reorders its steps can fail even when the result looks the
 * same. Enemy damage is checked against unit damage, so a change to the unit curve shows in both
 * groups of tests.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "data/formulas/UnitPriceFormula.h"
#include "engine/core/Errors.h"
#include "framework/resources/ValuesFixture.h"

namespace Gameplay {
namespace {

// Unlike ==, comparing the bits tells 0 from -0 and lets a NaN equal itself.
uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

TEST(UnitPriceFormulaTests, EachPurchaseQuadruplesThePriceExactly) {
    UnitPriceFormula formula;
    const IUnitPriceFormula& price = formula;
    EXPECT_EQ(price.UnitPrice(0), 8);
    EXPECT_EQ(price.UnitPrice(1), 32);
    EXPECT_EQ(price.UnitPrice(3), 512);
    // 8 x 4^40 = 2^83, far past 64 bits.
    EXPECT_EQ(Brennic::ToDecimal(price.UnitPrice(40)), "9671406556917033397649408");
    EXPECT_THROW((void)price.UnitPrice(-1), Engine::ArgumentOutOfRangeError);
}

TEST(UnitDamageCalculatorTests, TierOneIsASeventhAndEachUnitTierDoublesIt) {
    UnitDamageCalculator damage;
    EXPECT_EQ(Bits(damage.GetDamageValue(1, 1, EnemyType::Simple)), Bits(0.14285715f));
    EXPECT_EQ(Bits(damage.GetDamageValue(2, 1, EnemyType::Simple)), Bits(2 * 0.14285715f));
    EXPECT_EQ(Bits(damage.GetDamageValue(3, 1, EnemyType::Container)), Bits(2 * 0.14285715f)) << "4/7 halved";
    EXPECT_EQ(Bits(damage.GetDamageValue(3, 1, EnemyType::Building)), Bits(2 * 0.14285715f));
    // The curve itself would give 0.1 at tier 1; the fixed seventh stays however often it is asked.
    EXPECT_EQ(Bits(damage.GetDamageValue(1, 1, EnemyType::Simple)), Bits(1.0f / 7.0f));
}

// Beyond tier 1 the damage to a simple enemy is 1 / (10 x e^(1.23 x (enemy tier - 1))), doubled
// for each unit tier above the first. Two calculators get the same questions in opposite order, so
// an answer that depended on what was asked earlier would show up here.
TEST(UnitDamageCalculatorTests, EnemyTiersFollowTheCurveInSinglePrecisionWhateverOrderTheyAreAsked) {
    UnitDamageCalculator askedHighFirst;
    UnitDamageCalculator askedLowFirst;
    float highFirst = askedHighFirst.GetDamageValue(6, 4, EnemyType::Simple);
    float lowFirst = askedLowFirst.GetDamageValue(1, 4, EnemyType::Simple);
    EXPECT_EQ(Bits(highFirst), Bits(askedLowFirst.GetDamageValue(6, 4, EnemyType::Simple)));
    // From unit tier 1 to 6 there are five doublings, 2^5 = 32. Multiplying by a power of two
    // loses no bits, so even the exact patterns have to agree.
    EXPECT_EQ(Bits(highFirst), Bits(lowFirst * 32.0f));
    EXPECT_NEAR(lowFirst, 1.0 / (std::exp(3 * 1.23) * 10), 1e-9);

    UnitDamageCalculator damage;
    EXPECT_NEAR(damage.GetDamageValue(1, 2, EnemyType::Simple), 0.029229, 5e-7);
    // The float argument picks the single-precision exp, which the calculator has to match to the
    // last bit.
    EXPECT_EQ(Bits(damage.GetDamageValue(1, 2, EnemyType::Simple)), Bits(1.0f / (std::exp(1.23f) * 10.0f)));
    EXPECT_EQ(Bits(damage.GetDamageValue(1, 2, EnemyType::Building)), Bits(1.0f / (std::exp(1.23f) * 10.0f) / 2.0f));
}

TEST(UnitDamageCalculatorTests, RejectsUnitTiersBelowOneAndUnknownEnemyKinds) {
    UnitDamageCalculator damage;
    EXPECT_THROW((void)damage.GetDamageValue(0, 1, EnemyType::Simple), Engine::MissingKeyError);
    EXPECT_THROW((void)damage.GetDamageValue(-3, 2, EnemyType::Simple), Engine::MissingKeyError);
    // Written out instead of EXPECT_THROW because the message is checked too: it has to name the
    // parameter. An exception of another type passes the handler and fails the test.
    try {
        (void)damage.GetDamageValue(1, 1, static_cast<EnemyType>(3));
        ADD_FAILURE() << "an unknown enemy kind was accepted";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("enemyType"), std::string::npos) << error.what();
    }
    // A tier no merge reaches answers at once rather than filling every tier below it.
    EXPECT_TRUE(std::isinf(damage.GetDamageValue(100000000, 1, EnemyType::Simple)));
}

class EnemyDamageCalculatorTests : public Brennic::ValuesTesting::ValuesFixture {
protected:
    EnemyDamageCalculatorTests() {
        Engine::Container& container = MakeContainer([](Engine::Container& c) {
            c.Bind<UnitDamageCalculator>().AsSelf();
            c.Bind<EnemyDamageCalculator>().AsSelf();
        });
        enemyDamage = &container.Resolve<EnemyDamageCalculator>();
    }

    EnemyDamageCalculator* enemyDamage = nullptr;
};

// The time share divides the damage, so a smaller share means a harder hit. At tier 1 a lone
// attacker deals (1/7) / 2.2, about 0.065, and four deal that over 0.25, about 0.26.
TEST_F(EnemyDamageCalculatorTests,
       ALoneAttackerIsSlowerThanTheUnitOnItsOwnTierByTwoPointTwoAndMoreCutThatTimeDownToAQuarter) {
    struct Case {
        int enemyCount;
        float timeShare;
    };
    const Case cases[] = {{1, 1.0f}, {2, 0.75f}, {3, 0.5f}, {4, 0.25f}};
    // What a tier-3 unit deals to a tier-3 enemy.
    const float ownTierDamage = UnitDamageCalculator().GetDamageValue(3, 3, EnemyType::Simple);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyCount);
        EXPECT_FLOAT_EQ(enemyDamage->GetDamageValue(1, c.enemyCount), (1.0f / 7.0f) / 2.2f / c.timeShare);
        EXPECT_FLOAT_EQ(enemyDamage->GetDamageValue(3, c.enemyCount), ownTierDamage / 2.2f / c.timeShare);
    }
    // Counts are clamped to 1 to 4: 0 and -5 act as a lone attacker, and 10 acts as four.
    EXPECT_EQ(Bits(enemyDamage->GetDamageValue(2, 0)), Bits(enemyDamage->GetDamageValue(2, 1)));
    EXPECT_EQ(Bits(enemyDamage->GetDamageValue(2, -5)), Bits(enemyDamage->GetDamageValue(2, 1)));
    EXPECT_EQ(Bits(enemyDamage->GetDamageValue(2, 10)), Bits(enemyDamage->GetDamageValue(2, 4)));
    EXPECT_THROW((void)enemyDamage->GetDamageValue(0, 1), Engine::MissingKeyError);
}

}  // namespace
}  // namespace Gameplay
