// The head office's controls in the real game, against its real factory: the collect button, the upgrade panel, the
// automation button and the countdown to the next free unit, pressed as a player presses them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HeadOfficeFixture.h"
#include "data/cards/CardsController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/enums/CardType.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/views/ProgressBar.h"
#include "field/mines/MineState.h"
#include "field/spawning/SpawningSystem.h"
#include "ui/field/GettingMineRewardButton.h"
#include "ui/field/MineAutomatizator.h"
#include "ui/field/MineUpgrader.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

using Brennic::GlobalEventType;

class FactoryControlsTests : public HeadOfficeFixture {
protected:
    [[nodiscard]] Brennic::BigInteger Coins() { return Get<SoftCurrencySystem>().Get(); }
    void SetCoins(const Brennic::BigInteger& coins) {
        SoftCurrencySystem& softCurrency = Get<SoftCurrencySystem>();
        softCurrency.Take(softCurrency.Get());
        softCurrency.Add(coins);
    }
    // The bus's cycle, and one frame more, so that it ends within the wait.
    void WaitForTheCycle() { driver.Wait(Bus().GetMiningDuration() - Bus().GetTimer() + 0.1); }

    struct Offer {
        std::string tiers;
        std::string cost;
        bool pressable;
        float reached;    // tiers into the band
        float available;  // tiers into the band once the offer is bought
        float band;       // tiers in the band
    };
    void ExpectOffer(const Offer& offer) {
        EXPECT_EQ(TextAt("Upgrade/Tiers"), offer.tiers);
        EXPECT_EQ(TextAt("Upgrade/Cost"), offer.cost);
        EXPECT_TRUE(Part("Upgrade/Cost").IsActiveSelf());
        EXPECT_EQ(IsPressable("Upgrade"), offer.pressable);
        auto& reached = PartOf<Engine::ProgressBar>("Upgrade/Band/Inner/Reached");
        auto& available = PartOf<Engine::ProgressBar>("Upgrade/Band/Inner/Available");
        EXPECT_EQ(reached.GetValue(), offer.reached);
        EXPECT_EQ(available.GetValue(), offer.available);
        EXPECT_EQ(reached.GetMaximum(), offer.band);
        EXPECT_EQ(available.GetMaximum(), offer.band);
    }
    void ExpectTopTier() {
        EXPECT_EQ(TextAt("Upgrade/Tiers"), "MAX");
        EXPECT_FALSE(Part("Upgrade/Cost").IsActiveSelf());
        EXPECT_TRUE(IsShown("Upgrade"));
        EXPECT_FALSE(IsPressable("Upgrade"));
        for (const char* path : {"Upgrade/Band/Inner/Reached", "Upgrade/Band/Inner/Available"}) {
            auto& bar = PartOf<Engine::ProgressBar>(path);
            EXPECT_EQ(bar.GetValue(), bar.GetMaximum()) << path;
        }
    }
};

TEST_F(FactoryControlsTests, TheCollectButtonShowsOnlyWhileAManualCycleWaitsAndACollectPaysItOnce) {
    Count(GlobalEventType::RewardForMineGenerated);
    Count(GlobalEventType::RewardFromMineReceived);
    ASSERT_FALSE(Bus().GetNeedManualGettingReward()) << "the bus's first cycle ended before its widgets came";
    EXPECT_FALSE(IsShown("Collect"));
    auto& cycle = PartOf<Engine::ProgressBar>("Income/Cycle");
    driver.Wait(1);
    EXPECT_GT(cycle.GetShownProgress(), 0);
    EXPECT_EQ(cycle.GetShownProgress(), Bus().GetProgress()) << "the bar follows the cycle without trailing it";

    WaitForTheCycle();
    EXPECT_TRUE(IsShown("Collect"));
    EXPECT_EQ(cycle.GetShownProgress(), 1);
    EXPECT_EQ(counts[GlobalEventType::RewardForMineGenerated], 1);
    Brennic::BigInteger income = Bus().GetIncome();
    ASSERT_GT(income, 0);
    Brennic::BigInteger coins = Coins();
    driver.Click("Collect");
    EXPECT_EQ(Coins(), coins + income);
    EXPECT_FALSE(IsShown("Collect"));
    EXPECT_LT(cycle.GetShownProgress(), 0.1f) << "the next cycle has begun";
    EXPECT_EQ(counts[GlobalEventType::RewardFromMineReceived], 0) << "announced a frame later";
    driver.RunFrames(1);
    EXPECT_EQ(counts[GlobalEventType::RewardFromMineReceived], 1);

    // A press that reaches the button after the cycle was taken finds nothing to take.
    Widgets().GetComponent<GettingMineRewardButton>()->Click();
    EXPECT_EQ(Coins(), coins + income);
    EXPECT_EQ(counts[GlobalEventType::RewardFromMineReceived], 1);

    // Automating a full bus empties it by itself, and from then on nothing waits to be collected.
    WaitForTheCycle();
    ASSERT_TRUE(IsShown("Collect"));
    coins = Coins();
    Bus().GetState()->SetAutomated(true);
    EXPECT_EQ(Coins(), coins + income);
    EXPECT_FALSE(IsShown("Collect"));
    int announced = counts[GlobalEventType::RewardForMineGenerated];
    driver.Wait(3 * Bus().GetMiningDuration() + 0.5);
    EXPECT_FALSE(IsShown("Collect"));
    EXPECT_EQ(counts[GlobalEventType::RewardForMineGenerated], announced);
    EXPECT_EQ(Coins(), coins + income * 4) << "three more cycles, paid as they end";
}

TEST_F(FactoryControlsTests, TheUpgradeSellsTheRunTheCoinsPayForUpToTheBandAndIsRefusedWithoutThem) {
    Count(GlobalEventType::MineUpgraded);
    ASSERT_EQ(BusEntity().GetTier(), 1);
    // One tier from t costs 30 e^(0.16 t) coins, truncated: 35 from tier 1, 41 from 2, 48 from 3.
    SetCoins(34);
    ExpectOffer({"+1", "35", false, 0, 1, 9});
    EXPECT_THROW(driver.Click("Upgrade"), Engine::InvalidOperationError);
    EXPECT_EQ(BusEntity().GetTier(), 1);

    SetCoins(79);
    ExpectOffer({"+2", "76", true, 0, 2, 9});
    EXPECT_EQ(TextAt("Income/Value"), "5");
    driver.Click("Upgrade");
    EXPECT_EQ(BusEntity().GetTier(), 3);
    EXPECT_EQ(TextAt("Income/Value"), "15") << "five coins a tier";
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(counts[GlobalEventType::MineUpgraded], 1);
    ExpectOffer({"+1", "48", false, 2, 3, 9});

    // Plenty of coins buy up to the first tier of the next band, whose bars then start afresh.
    SetCoins(1'000'000);
    ExpectOffer({"+7", "572", true, 2, 9, 9});
    driver.Click("Upgrade");
    EXPECT_EQ(BusEntity().GetTier(), 10);
    EXPECT_EQ(counts[GlobalEventType::MineUpgraded], 2);
    EXPECT_EQ(PartOf<Engine::ProgressBar>("Upgrade/Band/Inner/Reached").GetMaximum(), 10);
    EXPECT_EQ(PartOf<Engine::ProgressBar>("Upgrade/Band/Inner/Reached").GetValue(), 0);
}

TEST_F(FactoryControlsTests, AtTheTopTierThePanelReadsMaxWhateverTheCoinsAndSellsNothing) {
    // The offer standing when the top tier is reached is withdrawn with it.
    SetCoins(1'000'000);
    ASSERT_TRUE(IsPressable("Upgrade"));
    BusEntity().SetTier(Get<MineBalanceSettings>().maxTier);
    ExpectTopTier();
    SetCoins(2'000'000);
    SetCoins(1'000'000);
    ExpectTopTier();
    Widgets().GetComponent<MineUpgrader>()->UpgradeMine();
    EXPECT_EQ(Coins(), 1'000'000);
    EXPECT_EQ(BusEntity().GetTier(), Get<MineBalanceSettings>().maxTier);
}

TEST_F(FactoryControlsTests, TheAutomationButtonTellsWhetherTheCardAndPillsReachAndAsksForThePopup) {
    Count(GlobalEventType::AutomatizationMineAvailable);
    auto& icon = PartOf<Engine::Image>("Automate/Icon");
    ASSERT_EQ(Get<UpgradeCurrencySystem>().Get(), 0);
    EXPECT_EQ(icon.GetSprite(), "sprites/automate_locked");
    EXPECT_TRUE(IsPressable("Automate")) << "the popup tells what automation needs";
    EXPECT_TRUE(Part("Automate/Badge").IsActiveSelf());

    // The bus needs the shelter card at tier 1: two copies and 15 Pills.
    Get<CardsController>().AddCards(CardType::Shelter, 2);
    Get<UpgradeCurrencySystem>().Add(14);
    EXPECT_EQ(icon.GetSprite(), "sprites/automate_locked");
    EXPECT_EQ(counts[GlobalEventType::AutomatizationMineAvailable], 0);
    Get<UpgradeCurrencySystem>().Add(1);
    EXPECT_EQ(icon.GetSprite(), "sprites/automate_ready");
    EXPECT_EQ(counts[GlobalEventType::AutomatizationMineAvailable], 1);

    std::vector<Mine*> asked;
    MineAutomatizator::OnNeedPopup().Subscribe([&asked](Mine& mine) { asked.push_back(&mine); });
    driver.Click("Automate");
    EXPECT_EQ(asked, std::vector<Mine*>{&Bus()});
    EXPECT_FALSE(Bus().GetState()->GetAutomated()) << "buying it is the popup's business";

    // Raising the card multiplies the income, which the label shows at once.
    Brennic::BigInteger income = Bus().GetIncome();
    Get<CardsController>().IncreasingTier(CardType::Shelter);
    ASSERT_GT(Bus().GetIncome(), income);
    EXPECT_EQ(TextAt("Income/Value"), Utilities::BigIntegerExtensions::ToShortString(Bus().GetIncome()));

    Bus().GetState()->SetAutomated(true);
    int offered = counts[GlobalEventType::AutomatizationMineAvailable];
    EXPECT_EQ(icon.GetSprite(), "sprites/automate_on");
    EXPECT_FALSE(Part("Automate/Badge").IsActiveSelf());
    EXPECT_TRUE(IsShown("Automate"));
    EXPECT_FALSE(IsPressable("Automate"));
    Get<UpgradeCurrencySystem>().Add(100);
    EXPECT_EQ(icon.GetSprite(), "sprites/automate_on");
    EXPECT_EQ(counts[GlobalEventType::AutomatizationMineAvailable], offered) << "an automated bus offers nothing";
}

TEST_F(FactoryControlsTests, TheCountdownShowsTheWholeSecondsToTheNextFreeUnitAndItsTier) {
    SpawningSystem& spawning = Get<SpawningSystem>();
    ASSERT_EQ(spawning.GetTargetTimer(), 180.0f);
    struct Case {
        float timer;
        const char* shown;
    };
    // The clock runs one frame past each setting before the countdown reads it.
    for (const Case& c : {Case{10, "2m 50s"}, Case{121, "59s"}, Case{120.5f, "1m "}, Case{179.5f, "1s"}}) {
        spawning.SetTimer(c.timer);
        driver.RunFrames(1);
        EXPECT_EQ(TextAt("Spawn/Time"), c.shown) << c.timer;
        EXPECT_NEAR(PartOf<Engine::ProgressBar>("Spawn/Bar").GetProgress(), 1 - spawning.GetTimer() / 180, 1e-4)
            << c.timer;
    }
    EXPECT_EQ(TextAt("Spawn/Badge/Tier"), "1");
    spawning.SetUnitTier(4);
    EXPECT_EQ(TextAt("Spawn/Badge/Tier"), "4");
}

// The game's content with the icon of what the bus produces added to its widget set, and a picture for the place the
// bus's card works in.
class TypeIconContent {
protected:
    static constexpr const char* PlaceIcon = "sprites/unit";

    TypeIconContent() {
        std::filesystem::copy(::Testing::Driver::FindContentFolder(), content.GetPath(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::path setPath = content.GetPath() / "templates/ui/world/HeadOfficeWidgets.json";
        nlohmann::json set = nlohmann::json::parse(std::ifstream(setPath));
        set["components"].push_back({{"type", "MineTypeIcon"}, {"_icon", "TypeIcon"}});
        set["children"].push_back(
            {{"name", "TypeIcon"},
             {"components", {{{"type", "RectTransform"}, {"sizeDelta", {0.5, 0.5}}}, {{"type", "Image"}}}}});
        std::filesystem::remove(setPath);
        content.Write("templates/ui/world/HeadOfficeWidgets.json", set.dump());
        std::filesystem::remove(content.GetPath() / "Settings/CardElementSettings.json");
        content.Write("Settings/CardElementSettings.json",
                      std::string(R"({"_managerIcons": [], "_placeIcons": [{"PlaceType": "Shelter", "Icon": ")") +
                          PlaceIcon + R"("}]})");
    }

    ::Testing::ScratchFolder content;
};

class MineTypeIconTests : protected TypeIconContent, public HeadOfficeFixture {
protected:
    MineTypeIconTests() : HeadOfficeFixture(content.GetPath()) {}
};

TEST_F(MineTypeIconTests, TheIconIsThePictureOfThePlaceTheFactorysCardWorksIn) {
    EXPECT_EQ(PartOf<Engine::Image>("TypeIcon").GetSprite(), PlaceIcon);
}

}  // namespace
}  // namespace Gameplay::Testing
