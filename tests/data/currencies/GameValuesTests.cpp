/*
 * Checks the game's stored values through the values system and the preferences beneath it: the
 * kind and key each is registered with, its default on a fresh install, and its survival of a
 * restart. Start brings the services up over whatever the preferences hold, so stored state has to
 * be prepared before it. StartAgain begins another run on the same preferences.
 */
#include <set>

#include <gtest/gtest.h>

#include "loop/level/GameServicesFixture.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;
using Brennic::PrefsResourceType;
using Brennic::ResourceType;

class GameValuesTests : public GameServicesFixture {};

// The kinds are checked first, then four values are written through the system and read back from
// the preferences by key, which fixes the names that saved games depend on.
TEST_F(GameValuesTests, TheInstallerRegistersEachGameValueUnderItsStorageKindAndName) {
    Start();
    Brennic::ResourcesSystem& values = GetValues();
    struct Case {
        ResourceType type;
        PrefsResourceType kind;
    };
    const Case cases[] = {
        {ResourceType::GameMode, PrefsResourceType::Int},
        {ResourceType::SoftCurrency, PrefsResourceType::BigInt},
        {ResourceType::SoftCurrencyTotal, PrefsResourceType::BigInt},
        {ResourceType::HardCurrency, PrefsResourceType::Int},
        {ResourceType::UpgradeCurrency, PrefsResourceType::Int},
        {ResourceType::PurchasedUnits, PrefsResourceType::Int},
        {ResourceType::SpawningTimer, PrefsResourceType::Float},
    };
    for (const Case& c : cases)
        EXPECT_EQ(values.GetPrefsResourceType(c.type), c.kind) << Brennic::DescribeMember(c.type);

    values.GetInt().Set(ResourceType::GameMode, 1);
    values.GetBigInt().Set(ResourceType::SoftCurrencyTotal, BigInteger(1) << 80);
    values.GetInt().Set(ResourceType::PurchasedUnits, 12);
    values.GetFloat().Set(ResourceType::SpawningTimer, 7.25f);
    EXPECT_EQ(GetPreferences().GetInt("GameMode"), 1);
    // A big integer is kept as a decimal string, here 2^80 with all its 25 digits, since no number
    // type of the preferences used here could hold it exactly.
    EXPECT_EQ(GetPreferences().GetString("SoftCurrencyTotal"), "1208925819614629174706176");
    EXPECT_EQ(GetPreferences().GetInt("PurchasedUnits"), 12);
    EXPECT_EQ(GetPreferences().GetFloat("SpawningTimer"), 7.25f);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(GameValuesTests, AFreshInstallStartsEveryValueAtZeroButDrawsTheGameMode) {
    // The stored level counts from 0, so 1 is the second level.
    GetPreferences().SetInt("ProgressLevel", 1);  // past the first level, which starts with coins
    Start();
    Brennic::ResourcesSystem& values = GetValues();
    for (ResourceType type : {ResourceType::HardCurrency, ResourceType::UpgradeCurrency, ResourceType::PurchasedUnits})
        EXPECT_EQ(values.GetInt().Get(type), 0) << Brennic::DescribeMember(type);
    EXPECT_EQ(values.GetBigInt().Get(ResourceType::SoftCurrency), 0);
    EXPECT_EQ(values.GetBigInt().Get(ResourceType::SoftCurrencyTotal), 0);
    EXPECT_EQ(values.GetFloat().Get(ResourceType::SpawningTimer), 0.0f);

    // Each reset reads the default again: both modes come up, and nothing else.
    std::set<int> modes{values.GetInt().Get(ResourceType::GameMode)};
    for (int reset = 0; reset < 64; ++reset) {
        values.GetInt().Reset(ResourceType::GameMode);
        modes.insert(values.GetInt().Get(ResourceType::GameMode));
    }
    // Comparing whole sets proves both halves at once: 0 and 1 each came up, and no other number
    // did.
    EXPECT_EQ(modes, (std::set<int>{0, 1}));
}

TEST_F(GameValuesTests, EveryGameValueOutlastsARestart) {
    // The 3 added to 2^90 sits in the lowest digits, which a detour through a floating-point
    // number would round away.
    const BigInteger coins = (BigInteger(1) << 90) + 3;
    Start();
    Brennic::ResourcesSystem& values = GetValues();
    values.GetInt().Set(ResourceType::GameMode, 1);
    values.GetBigInt().Set(ResourceType::SoftCurrency, coins);
    // The total differs from the balance, so a mix-up of the two keys would show after the
    // restart.
    values.GetBigInt().Set(ResourceType::SoftCurrencyTotal, coins * 2);
    values.GetInt().Set(ResourceType::HardCurrency, 40);
    values.GetInt().Set(ResourceType::UpgradeCurrency, 250);
    values.GetInt().Set(ResourceType::PurchasedUnits, 6);
    values.GetFloat().Set(ResourceType::SpawningTimer, 3.5f);

    StartAgain();
    // The values system is fetched anew, because the earlier reference belongs to the run that has
    // ended.
    Brennic::ResourcesSystem& again = GetValues();
    EXPECT_EQ(again.GetInt().Get(ResourceType::GameMode), 1);
    EXPECT_EQ(again.GetBigInt().Get(ResourceType::SoftCurrency), coins);
    EXPECT_EQ(again.GetBigInt().Get(ResourceType::SoftCurrencyTotal), coins * 2);
    EXPECT_EQ(again.GetInt().Get(ResourceType::HardCurrency), 40);
    EXPECT_EQ(again.GetInt().Get(ResourceType::UpgradeCurrency), 250);
    EXPECT_EQ(again.GetInt().Get(ResourceType::PurchasedUnits), 6);
    // 3.5 has an exact binary form, so the float can be compared for equality after being stored.
    EXPECT_EQ(again.GetFloat().Get(ResourceType::SpawningTimer), 3.5f);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
