// The offer, welcome-back and settings popups in the real game, through the pointer: an advertisement parcel declined
// and accepted with the house advertisement, the coins of the time away collected and doubled after cold starts, and
// the sound switches kept over a restart.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/Health.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/numbers/BigInteger.h"
#include "framework/sound/SoundSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"
#include "support/fixtures/TestApplication.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

constexpr double HourAway = 3600;
constexpr double RestorePointSeconds = 31;      // the first snapshot is written after 30 s of play
constexpr double HouseAdSeconds = 5.5;          // its countdown, after which the close button pays
const std::pair<int, int> FirstFactory{1, 11};  // the first level's closed factory, by its top row
const std::pair<int, int> FirstBorder{2, 13};

// The real game over one data folder, quit and started again as a player does, each run a cold start.
class NoticePopupsFlowTests : public ::testing::Test {
protected:
    NoticePopupsFlowTests() { Launch(Driver::DefaultUnixSeconds); }

    void Launch(double unixSeconds) {
        _commands.reset();
        _driver.reset();
        _driver = std::make_unique<Driver>(
            // Not about the tutorial: no lesson comes up over the popups.
            Driver::Settings{.dataFolder = _data.GetPath() / "data", .unixSeconds = unixSeconds, .lessonsShown = true});
        _commands = std::make_unique<CommandLoop>(*_driver);
        _unixSeconds = unixSeconds;
    }
    // Quits, lets `seconds` go by, and starts again.
    void ComeBackAfter(double seconds) {
        Do("quit");
        Launch(_unixSeconds + seconds);
        Do("ready");
    }

    Json Ask(std::string_view command) {
        std::optional<std::string> answer = _commands->Execute(command);
        return answer ? Json::parse(*answer) : Json();
    }
    void Do(std::string_view command) { EXPECT_EQ(Ask(command), Json({{"ok", true}})) << command; }
    [[nodiscard]] Json State() { return Ask("state"); }
    [[nodiscard]] bool IsOpen(std::string_view popup) {
        const Json state = State();
        for (const Json& name : state["popups"])
            if (name == popup) return true;
        return false;
    }
    template <class T>
    T& Service() {
        T* service = GameProbe(_driver->GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }
    [[nodiscard]] Brennic::BigInteger Coins() { return Service<Gameplay::SoftCurrencySystem>().Get(); }

    // The cell of the only parcel on the grid.
    [[nodiscard]] std::pair<int, int> FindParcel() {
        const Json state = State();
        for (const Json& object : state["objects"]) {
            if (object["type"] == "Spawner") return {object["cells"][0][0], object["cells"][0][1]};
        }
        throw std::runtime_error("no parcel stands on the grid");
    }
    void TapParcel(std::string_view content, std::string_view value) {
        Do(fmt::format("spawn {} {}", content, value));
        Do("wait 1");
        auto [column, row] = FindParcel();
        Do(fmt::format("tap {} {}", column, row));
        Do("wait 0.5");
    }

    // Set-up, not play: the first factory conquered, opened with its button and automated, so that time away earns.
    void AutomateFirstFactory() {
        auto& grid = Service<Gameplay::LevelGrid>();
        auto cell = [&] {
            return grid.GetLevelCellByCoordinate({FirstFactory.first, FirstFactory.second}).GetEntityObject();
        };
        cell()->GetComponent<Gameplay::Health>()->SetCurrentValue(0);
        Do("wait 0.5");
        Do(fmt::format("click Activate {} {}", FirstFactory.first, FirstFactory.second));
        Do("wait 0.5");
        Gameplay::Mine* mine = cell()->GetComponent<Gameplay::Mine>();
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(mine->GetState(), nullptr);
        mine->GetState()->SetAutomated(true);
    }

    ScratchFolder _data;
    LogCapture _log;
    std::unique_ptr<Driver> _driver;
    std::unique_ptr<CommandLoop> _commands;
    double _unixSeconds = 0;
};

TEST_F(NoticePopupsFlowTests, AnAdvertisementParcelIsDeclinedOrTakenForTheHouseAdvertisementAndPaysOnce) {
    Do("ready");
    int pills = Service<Gameplay::UpgradeCurrencySystem>().Get();

    TapParcel("UpgradeCurrencyAds", "30");
    ASSERT_TRUE(IsOpen("Ad Delivery"));
    Do("shot /tmp/notices-flow-offer.png");
    Do("click Button0");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Ad Delivery"));
    EXPECT_THROW((void)FindParcel(), std::runtime_error) << "a declined parcel goes";
    EXPECT_EQ(Service<Gameplay::UpgradeCurrencySystem>().Get(), pills);

    TapParcel("UpgradeCurrencyAds", "30");
    Do("click Button1");
    EXPECT_NE(Ask("click Button1"), Json({{"ok", true}})) << "the advertisement covers the offer";
    Do(fmt::format("wait {}", HouseAdSeconds));
    Do("click CloseButton");
    Do("wait 2");
    EXPECT_FALSE(IsOpen("Ad Delivery"));
    EXPECT_EQ(Service<Gameplay::UpgradeCurrencySystem>().Get(), pills + 30);

    // Closed with its own button, the parcel stays for later.
    TapParcel("SoftCurrencyAds", "1234567");
    Do("click Button2");
    Do("wait 1");
    EXPECT_NO_THROW((void)FindParcel());
    EXPECT_TRUE(State()["popups"].empty());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(NoticePopupsFlowTests, TheCoinsOfTheTimeAwayAreOfferedAfterAColdStartAndPaidOnceCollectedOrDoubled) {
    Do("ready");
    AutomateFirstFactory();
    Do(fmt::format("wait {}", RestorePointSeconds));

    ComeBackAfter(HourAway);
    Do("wait 1");
    ASSERT_TRUE(IsOpen("Welcome Back"));
    auto& away = Service<Gameplay::AutomaticPlayingSystem>();
    ASSERT_TRUE(away.IsRewardPending());
    Brennic::BigInteger reward = away.GetReward();
    EXPECT_GT(reward, 0);
    Do("shot /tmp/notices-flow-welcome.png");

    // A return to the game while the offer is open pays that return's coins and keeps the offer as it was.
    Do("pause");
    Do("clock 600");
    Do("resume");
    Do("wait 1");
    EXPECT_TRUE(IsOpen("Welcome Back"));
    EXPECT_EQ(away.GetReward(), reward);
    Brennic::BigInteger before = Coins();
    Do("click Button0");
    EXPECT_NE(Ask("click Button0"), Json({{"ok", true}})) << "a second press during the hide finds no button";
    Do("wait 2");
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_FALSE(IsOpen("Welcome Back"));
    EXPECT_FALSE(away.IsRewardPending());

    ComeBackAfter(HourAway);
    Do("wait 1");
    ASSERT_TRUE(IsOpen("Welcome Back"));
    Brennic::BigInteger second = Service<Gameplay::AutomaticPlayingSystem>().GetReward();
    before = Coins();
    Do("click Button1");
    Do(fmt::format("wait {}", HouseAdSeconds));
    Do("click CloseButton");
    Do("wait 2");
    EXPECT_EQ(Coins(), before + 2 * second);
    EXPECT_FALSE(IsOpen("Welcome Back"));
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(NoticePopupsFlowTests, AnExitHeldBackByAnIdleFactoryExplainsItselfAndTheNoticeCloses) {
    Do("ready");
    auto& grid = Service<Gameplay::LevelGrid>();
    grid.GetLevelCellByCoordinate({FirstBorder.first, FirstBorder.second})
        .GetEntityObject()
        ->GetComponent<Gameplay::Health>()
        ->SetCurrentValue(0);
    Do("wait 0.5");
    Do(fmt::format("click Activate {} {}", FirstBorder.first, FirstBorder.second));
    Do("wait 0.5");
    ASSERT_TRUE(IsOpen("There Are Inactive Factories"));
    Do("shot /tmp/notices-flow-inactive.png");
    EXPECT_NE(Ask(fmt::format("click Activate {} {}", FirstBorder.first, FirstBorder.second)), Json({{"ok", true}}))
        << "the notice covers the field";
    Do("click Button0");
    Do("wait 1");
    EXPECT_TRUE(State()["popups"].empty());
    Do(fmt::format("click Activate {} {}", FirstBorder.first, FirstBorder.second));
    Do("wait 0.5");
    EXPECT_TRUE(IsOpen("There Are Inactive Factories")) << "it explains again";
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(State()["popups"].empty());
}

TEST_F(NoticePopupsFlowTests, TheSoundAndMusicSwitchesOfTheSettingsAreKeptOverARestart) {
    // The switches, in screen pixels, where the settings sheet sets them on a 1080 x 1920 screen.
    constexpr int SwitchX = 848;
    constexpr int SoundY = 1341;
    constexpr int MusicY = 1151;
    Do("ready");
    Do("click SettingsButton");
    Do("wait 1");
    ASSERT_TRUE(IsOpen("Settings"));
    Do(fmt::format("press {} {}", SwitchX, SoundY));
    Do("release");
    Do(fmt::format("press {} {}", SwitchX, MusicY));
    Do("release");
    Do("shot /tmp/notices-flow-settings.png");
    Do("click Button1");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Settings"));
    EXPECT_FALSE(Brennic::BrennicSystems::GetInstance()->GetSoundSystem().GetSoundOn());
    EXPECT_FALSE(Brennic::BrennicSystems::GetInstance()->GetSoundSystem().GetMusicOn());

    ComeBackAfter(1);
    EXPECT_FALSE(Brennic::BrennicSystems::GetInstance()->GetSoundSystem().GetSoundOn());
    EXPECT_FALSE(Brennic::BrennicSystems::GetInstance()->GetSoundSystem().GetMusicOn());
    ASSERT_TRUE(IsOpen("Welcome Back")) << "a cold start offers what the second away made";
    Do("click Button0");
    Do("wait 1");
    Do("click SettingsButton");
    Do("wait 1");
    Do(fmt::format("press {} {}", SwitchX, MusicY));
    Do("release");
    Do("back");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Settings")) << "the back button closes it";
    EXPECT_TRUE(Brennic::BrennicSystems::GetInstance()->GetSoundSystem().GetMusicOn());
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace Testing
