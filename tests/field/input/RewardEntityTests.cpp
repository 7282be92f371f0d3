/*
 * Exercises reward pick-ups from their creation in a grid cell to their payment. Create loads a
 * template by name and hands the parameters to the factory; a test then presses and releases at
 * the cell's place on the screen, or calls Click directly, and reads the balances, the cell, the
 * flight's label or the sounds. SetUp starts the field and counts RewardGenerated events in
 * `generated`, which shows whether a creation was announced. Payment takes effect within the
 * click, while the object's destruction and the end of a flight need frames to run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/chests/ChestData.h"
#include "engine/core/Errors.h"
#include "field/input/FieldFixture.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;
using Brennic::ResourceType;

class RewardEntityTests : public FieldFixture {
protected:
    void SetUp() override {
        Start(6);
        Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::RewardGenerated, this,
                                                     [this] { ++generated; });
    }

    RewardEntity& Create(RewardEntityParams params, const char* templateName = "loot") {
        // Replaces whatever Template the caller set, so a test picks its template by name alone.
        params.Template =
            _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(std::string("templates/") + templateName);
        RewardEntity& reward = *Get<Engine::Factory<RewardEntity, RewardEntityParams>>().Create(params);
        // Reached only when the factory returned: a refused creation throws above, so it adds
        // nothing to `placed`.
        placed.emplace_back(&reward.GetObject());
        return reward;
    }

    [[nodiscard]] Brennic::ResourcesSystem& Values() { return Get<Brennic::ResourcesSystem>(); }
    // The count of the one reward flight on the screen, and where it shows, in screen pixels.
    [[nodiscard]] std::string FlightCount() {
        // A number of flights other than one comes back as text, such as "(0 flights)", so it
        // shows in a failed comparison and a test can also expect it.
        std::vector<RewardElement*> shown = rewardAnimations.ShownElements();
        if (shown.size() != 1) return "(" + std::to_string(shown.size()) + " flights)";
        return shown[0]->GetObject().FindChild("Count")->GetComponent<Engine::Text>()->GetText();
    }
    [[nodiscard]] glm::vec2 FlightOnScreen() {
        // `at` throws when no flight is shown, so check FlightCount first.
        return glm::vec2(rewardAnimations.ShownElements().at(0)->GetTransform().GetPosition());
    }

    int generated = 0;
};

TEST_F(RewardEntityTests, ACreatedPickUpLiesInItsCellAtOnceAndIsAnnounced) {
    RewardEntity& reward = Create({.Cell = &CellAt(3, 2), .RewardType = RewardForKillType::SmallHardCurrency});
    EXPECT_EQ(CellAt(3, 2).GetEntityObject(), &reward.GetObject());
    EXPECT_EQ(reward.GetTransform().GetPosition(), CellAt(3, 2).GetTransform().GetPosition());
    EXPECT_EQ(reward.GetRewardEntityParams().RewardType, RewardForKillType::SmallHardCurrency);
    EXPECT_EQ(generated, 1);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(RewardEntityTests, ATemplateWithoutAPickUpIsRefusedAndLeavesNothingBehind) {
    EXPECT_THROW((void)Create({.Cell = &CellAt(3, 2)}, "plain"), Engine::InvalidOperationError);
    // The template is the usual one this time; the null cell alone causes the refusal.
    EXPECT_THROW((void)Create({.Cell = nullptr}), Engine::ArgumentOutOfRangeError);
    _app.RunFrames(1);
    EXPECT_EQ(CellAt(3, 2).GetEntityObject(), nullptr);
    EXPECT_EQ(CellAt(3, 2).GetObject().GetChildren().size(), 0u);
    EXPECT_EQ(generated, 0);
}

TEST_F(RewardEntityTests, TappingAPickUpPaysItsCurrencyAndRemovesIt) {
    // The amount is text because it serves twice: converted for the parameters and the balance,
    // and compared unchanged with the flight's label.
    struct Case {
        RewardForKillType type;
        ResourceType paid;
        std::string amount;
    };
    const Case cases[] = {
        {RewardForKillType::SmallHardCurrency, ResourceType::HardCurrency, "3"},
        {RewardForKillType::LargeHardCurrency, ResourceType::HardCurrency, "12"},
        {RewardForKillType::SmallUpgradeCurrency, ResourceType::UpgradeCurrency, "5"},
        {RewardForKillType::LargeUpgradeCurrency, ResourceType::UpgradeCurrency, "40"},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(Brennic::DescribeMember(c.type));
        // Two cases pay into the same balance, so the check is on the difference: hard currency
        // rises by 3, then by a further 12.
        int before = Values().GetInt().Get(c.paid);
        RewardEntity& reward =
            Create({.Cell = &CellAt(column, 1), .RewardType = c.type, .IntCount = std::stoi(c.amount)});
        // `reward` dangles once the object is destroyed; the Ref turns empty instead and can still
        // be tested after the wait.
        Engine::Ref<Engine::SceneObject> object(&reward.GetObject());
        Press(ScreenOf(column, 1));
        Release();
        EXPECT_EQ(Values().GetInt().Get(c.paid), before + std::stoi(c.amount));
        EXPECT_EQ(FlightCount(), c.amount) << "the amount flies from the pick-up";
        EXPECT_LT(glm::distance(FlightOnScreen(), ScreenOf(column, 1)), 0.5f);
        // Time for the flight to leave the screen, since FlightCount accepts exactly one in the
        // next round.
        _app.RunSeconds(3);
        EXPECT_EQ(CellAt(column, 1).GetEntityObject(), nullptr);
        EXPECT_FALSE(object) << "gone with the end of the frame it was paid in";
        column += 2;
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(RewardEntityTests, CoinsGoToTheBalanceAndTheLevelTotalWithTheCoinSound) {
    const BigInteger amount("123456789012345678901234567890");
    Create({.Cell = &CellAt(4, 2), .RewardType = RewardForKillType::SoftCurrency, .BigIntegerCount = amount});
    Press(ScreenOf(4, 2));
    Release();
    EXPECT_EQ(Values().GetBigInt().Get(ResourceType::SoftCurrency), amount);
    EXPECT_EQ(Values().GetBigInt().Get(ResourceType::SoftCurrencyTotal), amount);
    // The amount is 123.456... times ten to the 27th; the label cuts it after two decimals, where
    // rounding would give 123.46.
    EXPECT_EQ(FlightCount(), "123.45 AE") << "in short form";
    // The coin sound is the only effect of the settings that the pick-up may ask for.
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 0) << "queued, not played at once";
    _app.RunFrames(30);
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 1);
}

TEST_F(RewardEntityTests, AChestPickUpOpensItsChestWithoutAPurchasePromptAndGoesAtOnce) {
    int prompts = 0;
    int chests = 0;
    Get<ChestController>().OnNeedPurchaseChest.Subscribe([&](ChestType, int) { ++prompts; });
    Get<ChestController>().OnChestRewarded.Subscribe([&](const ChestData&) { ++chests; });
    RewardEntity& reward =
        Create({.Cell = &CellAt(2, 2), .RewardType = RewardForKillType::Chest, .RewardChestType = ChestType::Chest4});
    reward.Click();
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(Values().GetInt().Get(ResourceType::UpgradeCurrency), 7);
    // The cell is emptied within Click, but the object is only queued for destruction, so `reward`
    // can still be read until a frame runs.
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), nullptr);
    EXPECT_TRUE(reward.GetObject().IsDestroyQueued());
    _app.RunFrames(1);
    EXPECT_EQ(FlightCount(), "(0 flights)") << "a chest shows its own window, not a flight";
}

TEST_F(RewardEntityTests, APickUpPaysOnceHoweverOftenItIsTappedBeforeItIsGone) {
    RewardEntity& reward =
        Create({.Cell = &CellAt(2, 2), .RewardType = RewardForKillType::SmallHardCurrency, .IntCount = 4});
    reward.Click();
    // No frame runs between the clicks, so the object still exists for the second; the balance
    // must be 4, not 8.
    reward.Click();
    EXPECT_EQ(Values().GetInt().Get(ResourceType::HardCurrency), 4);
}

TEST_F(RewardEntityTests, APickUpOfAKindItCannotPayIsAnErrorAndStays) {
    // Creation accepts this kind and only Click rejects it, leaving the cell, the object and the
    // balances as they were.
    RewardEntity& reward =
        Create({.Cell = &CellAt(2, 2), .RewardType = static_cast<RewardForKillType>(7), .IntCount = 4});
    EXPECT_THROW(reward.Click(), Engine::ArgumentOutOfRangeError);
    _app.RunFrames(1);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), &reward.GetObject());
    EXPECT_FALSE(reward.GetObject().IsDestroyQueued());
    EXPECT_EQ(Values().GetInt().Get(ResourceType::HardCurrency), 0);
    EXPECT_EQ(Values().GetInt().Get(ResourceType::UpgradeCurrency), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
