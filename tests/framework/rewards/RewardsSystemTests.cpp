/*
 * Checks how rewards are paid: the settings lead from a reward's kind to a resource type, and the
 * amount, given as text, is added to the value registered for that type. Each test calls
 * StartServices for a container with the registry, the rewards service and four values, then gives
 * rewards and looks at the values, the log and the completion callback. Settings that differ from
 * the usual ones have to be written before that call. A list is worked through in order, and
 * without an animation this happens inside GiveReward itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tasks/Wait.h"
#include "framework/resources/BindPrefsResource.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/rewards/IRewardVisualization.h"
#include "framework/rewards/RewardsSystem.h"

namespace Brennic::ValuesTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Coins = FixedValue<PrefsBigIntResource, ResourceType::SoftCurrency>;
using Pills = FixedValue<PrefsIntResource, ResourceType::UpgradeCurrency>;
using Banknotes = FixedValue<PrefsIntResource, ResourceType::HardCurrency>;
using Timer = FixedValue<PrefsFloatResource, ResourceType::SpawningTimer>;

// Logged when a sequence has run to its end, so its absence shows one that is still waiting or
// paid nothing.
constexpr std::string_view PaidLine = "DEBUG : [RewardsSystem] - The reward was successfully awarded.";

// An animation that does nothing but take two seconds, so that the tests can look before and after
// its end.
class SlowVisualization final : public IRewardVisualization {
public:
    Engine::Task<> Invoke() override { co_await Engine::Delay(2); }
};

class RewardsSystemTests : public ValuesFixture {
protected:
    RewardsSystemTests() {
        // Replaces the plain settings the base constructor wrote, which works only while nothing
        // has used them yet.
        WriteContent("Settings/DebugSettings.json", R"({"enableBrennicMessages": true})");
        // The total's kind pays into a float value here, so that every kind of value is paid.
        WriteRewards(R"({"name": "HardCurrency", "resourceType": "HardCurrency"})");
    }

    // Only the row for HardCurrency varies, so that a test can send this kind to another resource.
    // Each call writes the whole file anew.
    void WriteRewards(std::string_view hardCurrencyRow) {
        WriteContent("Settings/RewardsSystemSettings.json", std::string(R"({"rewards": [
            {"name": "SoftCurrency", "resourceType": "SoftCurrency", "sprite": "sprites/coin"},
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"},
            {"name": "SoftCurrencyTotal", "resourceType": "SpawningTimer"}, )")
                                                                .append(hardCurrencyRow)
                                                                .append("]}"));
    }

    // The services up and the values registered.
    RewardsSystem& StartServices() {
        Engine::Container& container = MakeContainer([](Engine::Container& c) {
            c.Bind<ResourcesSystem>().AsSelf().Eager();
            c.Bind<RewardsSystem>().AsSelf().Eager();
            BindPrefsResource<Coins>(c);
            BindPrefsResource<Pills>(c);
            BindPrefsResource<Banknotes>(c);
            BindPrefsResource<Timer>(c);
        });
        // The first frame starts the container, and the values register then. A reward given
        // earlier would find no value to pay into.
        _app.RunFrames(1);
        _resources = &container.Resolve<ResourcesSystem>();
        // Removes the lines of the start-up, so that tests can compare the error list as a whole.
        _app.GetLog().Clear();
        return container.Resolve<RewardsSystem>();
    }

    [[nodiscard]] int GetInt(ResourceType type) const { return _resources->GetInt().Get(type); }

    // Null until StartServices has run, so GetInt must not be called before it.
    ResourcesSystem* _resources = nullptr;
};

TEST_F(RewardsSystemTests, ARewardIsPaidBeforeGiveRewardReturnsAndWithoutAnimationCompletesAtOnce) {
    RewardsSystem& rewards = StartServices();
    bool completed = false;
    // No frame runs between this call and the checks, so the payment, its storing, the log line
    // and the callback all happened inside it.
    rewards.GiveReward(RewardStruct(RewardType::SoftCurrency, "250"), [&] { completed = true; });
    EXPECT_EQ(_resources->GetBigInt().Get(ResourceType::SoftCurrency), 250);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(_app.GetLog().Contains(PaidLine));
    EXPECT_EQ(GetPreferences().GetString("SoftCurrency"), "250");
}

TEST_F(RewardsSystemTests, TheCompletionWaitsForTheAnimation) {
    RewardsSystem& rewards = StartServices();
    bool completed = false;
    rewards.GiveReward(
        RewardStruct(RewardType::UpgradeCurrency, "3"), [&] { completed = true; },
        std::make_shared<SlowVisualization>());
    EXPECT_EQ(GetInt(ResourceType::UpgradeCurrency), 3) << "paid before the animation";
    // 1.9 s is just short of the two-second animation and the 0.2 s below pass it, so the callback
    // and the log line are tied to its end.
    _app.RunSeconds(1.9);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(_app.GetLog().Contains(PaidLine));
    _app.RunSeconds(0.2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(_app.GetLog().Contains(PaidLine));
}

TEST_F(RewardsSystemTests, EveryRewardOfAListIsPaidInOrderIntoTheValueOfItsKind) {
    RewardsSystem& rewards = StartServices();
    std::vector<std::string> paid;
    (void)_resources->GetInt().Subscribe(ResourceType::UpgradeCurrency, &paid, [&](int) { paid.push_back("pills"); });
    (void)_resources->GetInt().Subscribe(ResourceType::HardCurrency, &paid, [&](int) { paid.push_back("banknotes"); });
    // The kind of the value decides how the text is read: whole numbers for the first two, 2.5 for
    // the float, and thirty digits for the big integer, more than a 64-bit integer could carry.
    rewards.GiveReward({{RewardType::UpgradeCurrency, "15"},
                        {RewardType::HardCurrency, "4"},
                        {RewardType::SoftCurrencyTotal, "2.5"},
                        {RewardType::SoftCurrency, "123456789012345678901234567890"},
                        {RewardType::UpgradeCurrency, ""}});  // a missing amount counts as 0
    // Three entries for five rewards, because just the two int values are listened to. The second
    // "pills" is the last reward: adding 0 is announced too, though the amount stays 15.
    EXPECT_THAT(paid, ElementsAre("pills", "banknotes", "pills"));
    EXPECT_EQ(GetInt(ResourceType::UpgradeCurrency), 15);
    EXPECT_EQ(GetInt(ResourceType::HardCurrency), 4);
    EXPECT_EQ(_resources->GetFloat().Get(ResourceType::SpawningTimer), 2.5f);
    EXPECT_EQ(_resources->GetBigInt().Get(ResourceType::SoftCurrency), BigInteger("123456789012345678901234567890"));

    // Two rewards of one kind are both paid, on top of the 4 from before: 4 + 6 + 1 = 11.
    RewardConfiguration chest{{{RewardType::HardCurrency, "6"}, {RewardType::HardCurrency, "1"}}};
    rewards.GiveReward(chest);
    EXPECT_EQ(GetInt(ResourceType::HardCurrency), 11);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(RewardsSystemTests, WhatCannotBePaidIsReportedAndTheRestIsStillPaid) {
    WriteRewards(R"({"name": "HardCurrency", "resourceType": "PurchasedUnits"})");  // a value nobody registered
    RewardsSystem& rewards = StartServices();
    bool completed = false;
    // Three different failures come before the one good reward: a resource without a registered
    // value, a kind without a row in the settings, and a negative amount that the value itself
    // refuses. None of them ends the sequence or holds back the callback.
    rewards.GiveReward({{RewardType::HardCurrency, "4"},
                        {RewardType::None, "1"},
                        {RewardType::UpgradeCurrency, "-5"},
                        {RewardType::SoftCurrency, "10"}},
                       [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(_resources->GetBigInt().Get(ResourceType::SoftCurrency), 10);
    EXPECT_EQ(GetInt(ResourceType::UpgradeCurrency), 0);
    EXPECT_TRUE(_app.GetLog().Contains(
        "[RewardsSystem] - The specified resource PurchasedUnits is not an Int, Float or BigInteger type resource"));
    EXPECT_TRUE(_app.GetLog().Contains(
        "[RewardsSystem] - The specified resource None is not an Int, Float or BigInteger type resource"));
    // The two lines about the resource type are not errors, so they are looked for separately
    // above. The None reward leaves two lines: this error from the settings and one of those.
    EXPECT_THAT(_app.GetLog().GetErrors(),
                ElementsAre("[RewardsSystemSettings] - A Reward with the None type was not found",
                            HasSubstr("[UpgradeCurrency] - Была попытка передать в метод Add отрицательное")));
}

TEST_F(RewardsSystemTests, AnAmountThatIsNotANumberOfItsKindEndsTheSequenceWithoutReachingTheCaller) {
    struct Case {
        RewardType type;
        const char* amount;
    };
    // Among these are trailing letters, a fraction for an int, 99999999999 where an int ends at
    // 2147483647, a decimal comma, and an exponent for a big integer. "nan" is refused as well,
    // although common float parsers accept it.
    const Case cases[] = {
        {RewardType::UpgradeCurrency, "12abc"},    {RewardType::UpgradeCurrency, "1.5"},
        {RewardType::HardCurrency, "99999999999"}, {RewardType::SoftCurrencyTotal, "2,5"},
        {RewardType::SoftCurrencyTotal, "nan"},    {RewardType::SoftCurrency, ""},
        {RewardType::SoftCurrency, "1e3"},
    };
    RewardsSystem& rewards = StartServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        _app.GetLog().Clear();
        bool completed = false;
        // Unlike a reward that cannot be paid, an unreadable amount stops everything after it, the
        // callback included. The caller gets no exception and learns of it only from the log.
        EXPECT_NO_THROW(
            rewards.GiveReward({{c.type, c.amount}, {RewardType::HardCurrency, "1"}}, [&] { completed = true; }));
        // Gives anything put off to the next frame its chance before the checks.
        _app.RunFrames(1);
        EXPECT_FALSE(completed);
        // The total stays 0 over all rounds, so one services start can serve every case.
        EXPECT_EQ(GetInt(ResourceType::HardCurrency), 0) << "later rewards are not paid";
        EXPECT_THAT(_app.GetLog().GetErrors(),
                    ElementsAre(HasSubstr(std::string("The reward amount \"") + c.amount + "\" is not")));
    }
}

TEST_F(RewardsSystemTests, AnEmptyListWritesItsLineAndNeverCompletes) {
    RewardsSystem& rewards = StartServices();
    bool completed = false;
    // Code that waits for the callback would wait forever on an empty list. The two frames below
    // rule out that it merely comes late.
    rewards.GiveReward(RewardConfiguration{}, [&] { completed = true; });
    _app.RunFrames(2);
    EXPECT_FALSE(completed);
    EXPECT_THAT(_app.GetLog().GetErrors(),
                ElementsAre("[RewardsSystem] - The reward structure does not contain any elements."));
    EXPECT_FALSE(_app.GetLog().Contains(PaidLine));
}

}  // namespace
}  // namespace Brennic::ValuesTesting
