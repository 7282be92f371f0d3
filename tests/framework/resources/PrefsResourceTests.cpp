/*
 * Checks the persistent values of five kinds (int, float, text, bool and big integer) against a
 * real preferences store, with the application advanced frame by frame. Most tests make a value
 * with Start, which also initializes it, and then compare the value held, what subscribers heard
 * and what the store contains. A stored value has to be in the preferences before that step,
 * because that is when it is loaded. Later runs are modelled with Restart, which keeps the store.
 * The last two tests let a container build and start the values instead of the test.
 */
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/progress/ProgressLevel.h"
#include "framework/progress/ProgressSystemResourcesInstaller.h"
#include "framework/progress/Xp.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"

namespace Brennic::ValuesTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PrefsResourceTests = RegistryFixture;

// The first announcement is scheduled, not sent during Start, so a subscriber added right
// afterwards is still in time for it. The five extra frames show that it is sent once.
TEST_F(PrefsResourceTests, AFirstRunStartsAtTheDefaultAndAnnouncesItThreeFramesAfterRegistering) {
    auto xp = Start<Xp>();
    std::vector<int> heard;
    xp->OnResourceCountChanged.Subscribe([&](int value) { heard.push_back(value); });
    EXPECT_EQ(_resources.GetPrefsResourceType(ResourceType::Xp), PrefsResourceType::Int);
    _app.RunFrames(2);
    EXPECT_THAT(heard, IsEmpty());
    _app.RunFrames(1);
    EXPECT_THAT(heard, ElementsAre(0));
    _app.RunFrames(5);
    EXPECT_THAT(heard, ElementsAre(0));
    EXPECT_FALSE(GetPreferences().HasKey("Xp")) << "nothing is written before the first change";
}

TEST_F(PrefsResourceTests, EveryKindIsWrittenInItsStoredFormatAndReadByTheNextRun) {
    // Thirty digits do not fit a 64-bit integer, so a value that passed through one on its way to
    // or from the store would come back changed.
    const BigInteger coins("-123456789012345678901234567890");
    const auto textType = static_cast<ResourceType>(17);  // no member: its key is its number
    {
        // The block ends the life of the first run's values before Restart replaces the
        // application under them.
        auto level = Start<ProgressLevel>();
        auto timer = Start<FloatValue>(ResourceType::SpawningTimer);
        auto text = Start<TextValue>(textType);
        auto flag = Start<BoolValue>(ResourceType::GameMode);
        auto soft = Start<BigValue>(ResourceType::SoftCurrency);
        level->Set(-7);
        timer->Set(2.5f);
        text->Set("ab c");
        flag->Set(true);
        soft->Set(coins);
        Engine::Preferences& stored = GetPreferences();
        EXPECT_EQ(stored.GetInt("ProgressLevel"), -7);
        EXPECT_EQ(stored.GetFloat("SpawningTimer"), 2.5f);
        EXPECT_EQ(stored.GetString("17"), "ab c");
        EXPECT_EQ(stored.GetInt("GameMode"), 1);
        EXPECT_EQ(stored.GetString("SoftCurrency"), "-123456789012345678901234567890");
        flag->Set(false);
        EXPECT_EQ(stored.GetInt("GameMode"), 0);
        // This goes past the value straight into the store. The flag's last own change was to
        // false, so the true read in the next run can only come from this 7.
        stored.SetInt("GameMode", 7);  // any int but 0 reads as true
    }
    Restart();
    // The fixture's registry outlives Restart, so the second run gets a new one that starts with
    // nothing registered. Start always uses the fixture's, which is why these values are made and
    // initialized by hand.
    ResourcesSystem resources;
    auto level = std::make_shared<ProgressLevel>(&resources);
    // The defaults here and below differ from what was stored (9.0 against 2.5, "default" against
    // "ab c", false against true, 5 against the long number), so a load that fell back to a
    // default would show.
    auto timer = std::make_shared<FloatValue>(&resources, ResourceType::SpawningTimer, 9.0f);
    auto text = std::make_shared<TextValue>(&resources, textType, "default");
    auto flag = std::make_shared<BoolValue>(&resources, ResourceType::GameMode, false);
    auto soft = std::make_shared<BigValue>(&resources, ResourceType::SoftCurrency, BigInteger(5));
    level->Initialize();
    timer->Initialize();
    text->Initialize();
    flag->Initialize();
    soft->Initialize();
    EXPECT_EQ(level->Get(), -7);
    EXPECT_EQ(timer->Get(), 2.5f);
    EXPECT_EQ(text->Get(), "ab c");
    EXPECT_TRUE(flag->Get());
    EXPECT_EQ(soft->Get(), coins);
    // Reading through the registry as well shows that Initialize both loaded the value and
    // registered it.
    EXPECT_EQ(resources.GetBigInt().Get(ResourceType::SoftCurrency), coins);
}

TEST_F(PrefsResourceTests, WithoutAStoredValueEachKindStartsAtItsDefault) {
    auto level = Start<IntValue>(ResourceType::HardCurrency, 4);
    auto flag = Start<BoolValue>(ResourceType::GameMode, true);
    // Twenty nines exceed even an unsigned 64-bit integer, so the default must stay a big integer
    // all the way.
    auto soft = Start<BigValue>(ResourceType::SoftCurrency, BigInteger("99999999999999999999"));
    EXPECT_EQ(level->Get(), 4);
    EXPECT_TRUE(flag->Get());
    EXPECT_EQ(soft->Get(), BigInteger("99999999999999999999"));
}

TEST_F(PrefsResourceTests, AStoredBigIntegerLoadsAndAddingAnnouncesAndWritesTheSum) {
    GetPreferences().SetString("SoftCurrency", "1500");
    auto soft = Start<BigValue>(ResourceType::SoftCurrency);
    std::vector<BigInteger> heard;
    soft->OnResourceCountChanged.Subscribe([&](const BigInteger& value) { heard.push_back(value); });
    EXPECT_EQ(soft->Get(), 1500);
    // No frame runs in this test, so the delayed first announcement of 1500 is still pending and
    // 2000 is the only value heard. Add announces before it returns.
    soft->Add(500);
    EXPECT_THAT(heard, ElementsAre(BigInteger(2000)));
    EXPECT_EQ(GetPreferences().GetString("SoftCurrency"), "2000");
}

TEST_F(PrefsResourceTests, AStoredBigIntegerThatIsNotDecimalTextGivesTheDefaultWithAnErrorLine) {
    // Several of these are near misses: a hex prefix, a trailing space, an exponent, a doubled
    // sign. Leading digits are not salvaged, so "12 " gives the default 7 and not 12.
    for (std::string stored : {"abc", "0x10", "", "12 ", "1e5", "--3"}) {
        SCOPED_TRACE(stored);
        _app.GetLog().Clear();
        GetPreferences().SetString("SoftCurrencyTotal", stored);
        // A new registry each round keeps the rounds apart, since a second value of one type on
        // the same registry is refused with an error line, and the count below must be 1.
        ResourcesSystem resources;
        auto total = std::make_shared<BigValue>(&resources, ResourceType::SoftCurrencyTotal, BigInteger(7));
        total->Initialize();
        EXPECT_EQ(total->Get(), 7);
        // This has to be an ASSERT: the next check indexes the first error, which would be out of
        // range in an empty list.
        ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
        EXPECT_EQ(_app.GetLog().GetErrors()[0], "[ResourceSystem] [SoftCurrencyTotal] - The stored value \"" + stored +
                                                    "\" is not a decimal integer; 7 is used instead.");
        EXPECT_EQ(GetPreferences().GetString("SoftCurrencyTotal"), stored) << "kept until the next change";
        // Unreadable text does not stop the value from registering; it works on from its default.
        EXPECT_EQ(resources.GetPrefsResourceType(ResourceType::SoftCurrencyTotal), PrefsResourceType::BigInt);
    }
}

TEST_F(PrefsResourceTests, NegativeAmountsAreRefusedWithALineNamingTheKey) {
    auto hard = Start<IntValue>(ResourceType::HardCurrency, 3);
    auto timer = Start<FloatValue>(ResourceType::SpawningTimer, 1.0f);
    auto soft = Start<BigValue>(ResourceType::SoftCurrency, BigInteger(10));
    // Drops whatever the starts logged, so that the list below holds just the four refusals, in
    // call order.
    _app.GetLog().Clear();
    hard->Add(-1);
    hard->Take(-1);
    timer->Add(-0.5f);
    soft->Take(-1);
    EXPECT_THAT(_app.GetLog().GetErrors(),
                ElementsAre("[ResourceSystem] [HardCurrency] - Была попытка передать в метод Add отрицательное "
                            "значение, используйте метод Take для уменьшения ресурса.",
                            "[ResourceSystem] [HardCurrency] - Была попытка передать в метод Take отрицательное "
                            "значение, используйте метод Add для добавления ресурса.",
                            ::testing::HasSubstr("[SpawningTimer] - Была попытка передать в метод Add"),
                            ::testing::HasSubstr("[SoftCurrency] - Была попытка передать в метод Take")));
    EXPECT_EQ(hard->Get(), 3);
    EXPECT_EQ(timer->Get(), 1.0f);
    EXPECT_EQ(soft->Get(), 10);
    // A refused change never gets as far as the write, and defaults are not written either, so the
    // keys stay absent.
    for (const char* key : {"HardCurrency", "SpawningTimer", "SoftCurrency"})
        EXPECT_FALSE(GetPreferences().HasKey(key));
}

TEST_F(PrefsResourceTests, IntAmountsStopAtTheLimitsAndTakeHasNoLowerBound) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    auto hard = Start<IntValue>(ResourceType::HardCurrency, 3);
    // 3 - 5 is kept and stored as -2; there is no stop at zero.
    hard->Take(5);
    EXPECT_EQ(hard->Get(), -2);
    EXPECT_EQ(GetPreferences().GetInt("HardCurrency"), -2);
    // One below the maximum plus 5 would overflow an int, so the sum is held at the maximum
    // instead of wrapping to a negative amount.
    hard->Set(Max - 1);
    hard->Add(5);
    EXPECT_EQ(hard->Get(), Max);
    // The mirror case: -2147483647 - 2147483647 is far below what an int holds, and the result
    // stops at the minimum.
    hard->Set(Min + 1);
    hard->Take(Max);
    EXPECT_EQ(hard->Get(), Min);
    EXPECT_EQ(GetPreferences().GetInt("HardCurrency"), Min);
}

TEST_F(PrefsResourceTests, SubscribersSeeTheValueBeforeItIsWrittenAndTheLatestValueIsStored) {
    auto hard = Start<IntValue>(ResourceType::HardCurrency);
    std::vector<std::string> seen;
    hard->OnResourceCountChanged.Subscribe([&](int value) {
        seen.push_back(std::to_string(value) + " stored " +
                       std::to_string(GetPreferences().GetInt("HardCurrency", -1)));
        // The nested Set announces 11 to both subscribers before the outer announcement goes on to
        // the second one with its own 10. A later subscriber can therefore hear the values out of
        // order, while Get already gives 11. The test for 10 ends the recursion.
        if (value == 10) hard->Set(11);  // a subscriber that corrects the value
    });
    hard->OnResourceCountChanged.Subscribe([&](int value) { seen.push_back("second hears " + std::to_string(value)); });
    hard->Set(10);
    EXPECT_THAT(seen, ElementsAre("10 stored -1", "11 stored -1", "second hears 11", "second hears 10"));
    EXPECT_EQ(hard->Get(), 11);
    EXPECT_EQ(GetPreferences().GetInt("HardCurrency"), 11) << "the outer write stores the latest value";

    seen.clear();
    hard->Set(11);
    // Two entries, one from each subscriber: 11 does not trigger the correction, so there is no
    // nested round.
    EXPECT_EQ(seen.size(), 2u) << "an equal value is announced too";
}

TEST_F(PrefsResourceTests, AFailingSubscriberDoesNotKeepTheValueFromBeingWritten) {
    auto hard = Start<IntValue>(ResourceType::HardCurrency);
    hard->OnResourceCountChanged.Subscribe([](int) { throw std::runtime_error("the counter broke"); });
    // The exception still reaches the caller of Set, but the write takes place all the same.
    // Otherwise memory would hold 8 while the next run loaded the old value.
    EXPECT_THROW(hard->Set(8), std::runtime_error);
    EXPECT_EQ(hard->Get(), 8);
    EXPECT_EQ(GetPreferences().GetInt("HardCurrency"), 8);
}

TEST_F(PrefsResourceTests, AFloatValueRefusesNaNBeforeAnythingChanges) {
    auto timer = Start<FloatValue>(ResourceType::SpawningTimer, 1.5f);
    int heard = 0;
    timer->OnResourceCountChanged.Subscribe([&](float) { ++heard; });
    // The check comes before the assignment. A NaN that got in would not compare equal to
    // anything, itself included.
    EXPECT_THROW(timer->Set(std::numeric_limits<float>::quiet_NaN()), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(timer->Get(), 1.5f);
    EXPECT_EQ(heard, 0);
}

TEST_F(PrefsResourceTests, WithoutARegistryAValueDoesNothingAtAll) {
    GetPreferences().SetInt("Xp", 5);
    // A null registry is accepted. Initialize then neither loads the stored 5 nor schedules the
    // announcement, and the five frames below go past the third, on which a registered value would
    // have announced.
    auto xp = std::make_shared<Xp>(nullptr);
    int heard = 0;
    xp->OnResourceCountChanged.Subscribe([&](int) { ++heard; });
    xp->Initialize();
    _app.RunFrames(5);
    EXPECT_EQ(xp->Get(), 0) << "the preference is not read";
    EXPECT_EQ(heard, 0);
}

// --- Bound by the installer ------------------------------------------------------------------------------------

TEST_F(PrefsResourceTests, TheInstallerBuildsBothProgressValuesAtOnceAndTheyRegisterWhenTheContainerStarts) {
    GetPreferences().SetInt("ProgressLevel", 4);
    Engine::Container& container = MakeContainer<ProgressSystemResourcesInstaller>(
        [](Engine::Container& c) { c.Bind<ResourcesSystem>().AsSelf(); });
    // The registry bound here plus the two progress values, built before anything has asked for
    // them.
    EXPECT_EQ(container.GetBuiltCount(), 3u);
    auto& resources = container.Resolve<ResourcesSystem>();
    // Built is not yet registered: the type stays unknown until the container starts, which takes
    // the next frame. Code that needs the values has to wait for that frame.
    EXPECT_EQ(resources.GetPrefsResourceType(ResourceType::ProgressLevel), PrefsResourceType::None);
    _app.RunFrames(1);
    EXPECT_EQ(resources.GetInt().Get(ResourceType::ProgressLevel), 4);
    EXPECT_EQ(container.Resolve<ProgressLevel>().Get(), 4);
    EXPECT_EQ(resources.GetPrefsResourceType(ResourceType::Xp), PrefsResourceType::Int);
    // Changed through the registry rather than the value, and stored all the same, which the next
    // run relies on.
    resources.GetInt().Add(ResourceType::Xp, 30);

    // From here on, container and resources refer to the old run and must not be used.
    Restart();
    Engine::Container& next = MakeContainer<ProgressSystemResourcesInstaller>(
        [](Engine::Container& c) { c.Bind<ResourcesSystem>().AsSelf(); });
    _app.RunFrames(1);
    EXPECT_EQ(next.Resolve<ResourcesSystem>().GetInt().Get(ResourceType::Xp), 30);
    EXPECT_EQ(next.Resolve<Xp>().Get(), 30);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(PrefsResourceTests, TheProgressValuesWithoutARegistryInTheirContainerStayIdle) {
    // Nothing binds a registry, so only the two values are built. They accept its absence without
    // an error line, also past the third frame.
    Engine::Container& container = MakeContainer<ProgressSystemResourcesInstaller>([](Engine::Container&) {});
    _app.RunFrames(4);
    EXPECT_EQ(container.GetBuiltCount(), 2u);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic::ValuesTesting
