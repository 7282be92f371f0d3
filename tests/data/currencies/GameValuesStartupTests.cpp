/*
 * Starts the whole game from its loading scene and checks that the stored values are registered
 * with their kinds and survive a restart. Start drives the application to the game scene and hands
 * back the values system, which the test reads in two successive runs over one data folder.
 */
#include <gtest/gtest.h>

#include "flows/startup/StartupFixture.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "loop/level/LevelsList.h"

namespace Brennic::Testing {
namespace {

class GameValuesStartupTests : public StartupTest {
protected:
    // Starts the game as the player does and runs until the first game scene is in play.
    ResourcesSystem& Start() {
        Open("Loading");
        EXPECT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
        // GetInstance is asked only after the scene has been reached, so the systems come from the
        // run in progress.
        RunFor(0.2);  // the values' first events
        return BrennicSystems::GetInstance()->GetResourcesSystem();
    }
};

TEST_F(GameValuesStartupTests, TheGameStartsWithItsValuesRegisteredAndKeepsThemForTheNextRun) {
    {
        ResourcesSystem& values = Start();
        for (ResourceType type : {ResourceType::GameMode, ResourceType::HardCurrency, ResourceType::UpgradeCurrency,
                                  ResourceType::PurchasedUnits})
            EXPECT_EQ(values.GetPrefsResourceType(type), PrefsResourceType::Int) << DescribeMember(type);
        EXPECT_EQ(values.GetPrefsResourceType(ResourceType::SoftCurrency), PrefsResourceType::BigInt);
        EXPECT_EQ(values.GetPrefsResourceType(ResourceType::SoftCurrencyTotal), PrefsResourceType::BigInt);
        EXPECT_EQ(values.GetPrefsResourceType(ResourceType::SpawningTimer), PrefsResourceType::Float);
        // 2^70 does not fit in 64 bits, so it only comes back whole if it is stored as a big
        // integer.
        values.GetBigInt().Set(ResourceType::SoftCurrency, BigInteger(1) << 70);
        values.GetInt().Set(ResourceType::HardCurrency, 12);
        values.GetFloat().Set(ResourceType::SpawningTimer, 4.5f);
        RunFor(0.1);
    }
    // The block above ends first because its reference belongs to the run that stops here. Storage
    // is then opened on the same folder, where the second run finds the saved values.
    app.Restart();
    app.Get().OpenStorage(dataFolder.GetPath());
    ResourcesSystem& values = Start();
    EXPECT_EQ(values.GetBigInt().Get(ResourceType::SoftCurrency), BigInteger(1) << 70);
    EXPECT_EQ(values.GetInt().Get(ResourceType::HardCurrency), 12);
    EXPECT_EQ(values.GetFloat().Get(ResourceType::SpawningTimer), 4.5f);

    // The shipped list of levels reads cleanly: every template it names is there.
    EXPECT_NE(::Gameplay::LevelsList::GetInstance(), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << app.GetLog().GetErrors().front();
}

}  // namespace
}  // namespace Brennic::Testing
