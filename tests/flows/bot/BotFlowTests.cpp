// The bot on the real first level: what it gets done in two minutes, that one seed gives one game, when it stops,
// that a move the game refuses holds nothing up, and that a broken rule of play ends its run with the rule named.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/units/UnitsController.h"
#include "flows/DriverFlow.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"
#include "support/driver/Bot.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

class BotFlow : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    BotFlow() : DriverFlow(Player::SeenEveryLesson) {}

    // Looks the service up in the running scene at each call and throws when it is absent, so a
    // test can use the reference without a null check. What comes back is the live service: a
    // change made through it changes the game being played.
    template <class T>
    T& Get() {
        T* service = GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("The game scene is not running");
        return *service;
    }
};

// A step the bot never made has no entry in the map, so it is reported as 0 rather than as an
// error.
int CountMade(const Bot& bot, const std::string& step) {
    auto found = bot.GetMovesMade().find(step);
    return found == bot.GetMovesMade().end() ? 0 : found->second;
}

// What happens to the game while the bot plays, at a moment of game time.
Engine::Task<> FinishLevelAfter(Gameplay::LevelProgress* progress, double seconds) {
    // The coroutine is suspended here while the game runs on, so `progress` must still be alive
    // when the delay is over.
    co_await Engine::Delay(seconds);
    progress->OpenNextLevel();
    progress->LevelComplete();
}

Engine::Task<> LogErrorAfter(double seconds) {
    co_await Engine::Delay(seconds);
    Engine::Log::Error("A fault in the middle of play");
}

TEST_F(BotFlow, InTwoMinutesOnTheFirstLevelTheBotCollectsBuysUnpacksPlacesAndMergesKeepingEveryRule) {
    Do("ready");
    // Read after "ready", so the time spent getting the level up does not count towards the 120
    // seconds.
    double start = GetTime();
    Bot bot(driver);
    try {
        bot.Play(120);
    } catch (const BrokenRuleError& broken) {
        // FAIL leaves the test body at once, so the counts below are only judged after a run that
        // kept the rules to its end.
        FAIL() << broken.what();
    }
    double played = GetTime() - start;
    EXPECT_GE(played, 120);
    EXPECT_LT(played, 122) << "the time is up after at most one more move";

    Json state = Ask("state");
    EXPECT_EQ(state["level"], 1);
    EXPECT_GE(CountMade(bot, "collect"), 20) << "the shelter is collected each time it fills";
    EXPECT_GE(CountMade(bot, "buy"), 2);
    // Ties the game's own tally to the bot's: a purchase counted on one side alone makes the two
    // differ.
    EXPECT_EQ(state["purchased"], CountMade(bot, "buy"));
    // At least, not exactly: loot is picked up under the same step name as parcels, so the count
    // may run ahead of the purchases.
    EXPECT_GE(CountMade(bot, "pick up"), CountMade(bot, "buy")) << "every bought parcel is unpacked";
    EXPECT_GE(CountMade(bot, "place"), 1);
    EXPECT_GE(CountMade(bot, "merge"), 1);
    EXPECT_GE(CountMade(bot, "upgrade"), 1) << "units soon cost more than the shelter's next tier";
    EXPECT_EQ(bot.GetMovesRefused(), 0);

    // Counts the units above tier 1, the sign that a merge took effect on the field: tiers 1, 1
    // and 3 give 1. The tier check on mines applies to each one listed, not to a single shelter.
    int merged = 0;
    for (const Json& object : state["objects"]) {
        if (object["type"] == "Unit") merged += object["tier"].get<int>() > 1 ? 1 : 0;
        if (object["type"] == "Mine") EXPECT_GT(object["tier"].get<int>(), 1) << "the shelter was upgraded";
    }
    EXPECT_GE(merged, 1) << "a unit above the tier units are bought at";
}

// Through the pointer alone: the fight, the loot, the factories, the borders and the exit, with every rule kept.
// About twelve minutes of play, several minutes of running under the sanitizers: it runs when GRIDFRONT_LONG_FLOWS
// is set, on the seed GRIDFRONT_BOT_SEED gives (1 by default), and records the minutes the level took.
TEST(BotLongFlow, TheBotWinsTheFirstLevelThroughThePointerKeepingEveryRule) {
    // Only the presence of the variable matters, so even a value of 0 runs the test. The skip
    // leaves the body before a game is created.
    if (!std::getenv("GRIDFRONT_LONG_FLOWS")) GTEST_SKIP() << "a long flow: set GRIDFRONT_LONG_FLOWS to run it";
    uint64_t seed = Driver::DefaultSeed;
    if (const char* text = std::getenv("GRIDFRONT_BOT_SEED")) {
        char* end = nullptr;
        seed = std::strtoull(text, &end, 10);
        // Both halves are needed: "7x" stops the parse at the x, so `*end` is not the terminator,
        // while an empty text would parse as 0 with nothing left over and is caught by `*text`.
        ASSERT_TRUE(*text && !*end) << "GRIDFRONT_BOT_SEED is a whole number, not '" << text << "'";
    }
    // The order of these locals matters: they are destroyed in reverse, so the capture and the
    // data folder outlive the driver that logs and saves while it shuts down.
    LogCapture log;
    ScratchFolder data;
    Driver driver({.dataFolder = data.GetPath() / "data", .seed = seed});
    CommandLoop commands(driver);
    ASSERT_EQ(commands.Execute("ready"), R"({"ok":true})");
    double start = driver.GetState()["time"].get<double>();
    Bot bot(driver);
    try {
        // A ceiling of 1800 s, half an hour, not the expected length: the bot stops once the next
        // level is in play. If the time runs out first, the level is still 1 and the check below
        // fails.
        bot.Play(1800);
    } catch (const BrokenRuleError& broken) {
        FAIL() << broken.what();
    }
    Json state = driver.GetState();
    EXPECT_EQ(state["level"], 2) << "the exit of level 1 was opened within half an hour of play";
    EXPECT_GE(CountMade(bot, "open"), 3) << "a factory, the borders and the exit";
    EXPECT_GE(CountMade(bot, "pick up"), 10) << "the loot of the conquered";
    EXPECT_EQ(driver.GetErrorCount(), 0u);
    // The state's time is in seconds: a start at 3 and an end at 723 give 12.0 minutes.
    double minutes = (state["time"].get<double>() - start) / 60;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    ::testing::Test::RecordProperty("minutes", fmt::format("{:.1f}", minutes));
    std::cout << fmt::format("Seed {}: level 1 won in {:.1f} minutes of play\n", seed, minutes);
}

TEST(BotDeterminism, OneSeedGivesOneGame) {
    LogCapture log;
    // Each run has a folder and a driver of its own, so nothing the first game saved can reach the
    // second. The checks inside are EXPECT because ASSERT returns without a value, which a lambda
    // returning Json does not allow.
    auto play = [](uint64_t seed) {
        ScratchFolder data;
        Driver driver({.dataFolder = data.GetPath() / "data", .seed = seed});
        CommandLoop commands(driver);
        EXPECT_EQ(commands.Execute("ready"), R"({"ok":true})");
        EXPECT_EQ(commands.Execute("bot 45"), R"({"ok":true})");
        return Json::parse(commands.Execute("state").value());
    };
    Json first = play(7);
    Json second = play(7);
    EXPECT_EQ(first, second);
    // Two games in which nothing happened would be equal as well, so the comparison only means
    // something if the bot has bought.
    EXPECT_GE(first["purchased"].get<int>(), 2) << "the runs compared did play";
}

TEST_F(BotFlow, TheBotStopsOnceTheNextLevelIsInPlay) {
    Do("ready");
    // Started but not awaited: the task goes on by itself while the "bot" command below moves game
    // time past its 10 seconds.
    static_cast<void>(FinishLevelAfter(&Get<Gameplay::LevelProgress>(), 10));
    Do("bot 120");
    Json state = Ask("state");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["state"], "Process");
    // The level is finished at about 10 s, which leaves some 20 s for the change of level. A bot
    // that played on would use up its 120 s and fail here.
    EXPECT_LT(state["time"].get<double>(), 30) << "it stopped soon after the level came up";
    EXPECT_EQ(state["purchased"], 0) << "nothing bought on the new level";
}

TEST_F(BotFlow, ABrokenRuleEndsTheRunNamingTheRuleAndTheMoment) {
    Do("ready");
    static_cast<void>(LogErrorAfter(3));
    // An answer without an error gives an empty text, so a run that wrongly succeeds fails the
    // search below instead of throwing.
    std::string error = Ask("bot 20").value("error", "");
    EXPECT_NE(error.find("1 error line was logged, the first: A fault in the middle of play"), std::string::npos)
        << error;
    EXPECT_LT(GetTime(), 6) << "the run ended when the error came";

    auto& units = Get<Gameplay::UnitsController>();
    // One more unit counted than the grid holds breaks the rule before any move is made, hence
    // "After the start" in the error. The error line logged earlier does not count against this
    // new run.
    units.SetUnitsCount(units.GetUnitsCount() + 1);
    error = Ask("bot 20").value("error", "");
    EXPECT_NE(error.find("After the start at"), std::string::npos) << error;
    EXPECT_NE(error.find("the unit count is"), std::string::npos) << error;
    // Puts the count back, or the next run would end on this rule and never get to the wait for
    // Process.
    units.SetUnitsCount(units.GetUnitsCount() - 1);

    // Nothing brings play back from this state, so the bot waits its full 30 s and gives up,
    // though it was asked for 40.
    Get<Gameplay::GameStateController>().SetCurrentState(Gameplay::GameplayStateType::Tutorial);
    double held = GetTime();
    error = Ask("bot 40").value("error", "");
    EXPECT_NE(error.find("play did not come back to Process within 30 s; the state is \"Tutorial\""), std::string::npos)
        << error;
    EXPECT_NEAR(GetTime() - held, 30, 0.5);
}

TEST_F(BotFlow, AMoveTheGameRefusesIsLoggedAndPlayGoesOn) {
    Do("ready");
    // A sheet over the whole screen, as a popup would lie over the field: every button under it is covered.
    Engine::Scene& scene = *driver.GetApplication().GetScenes().GetActiveScene();
    Engine::SceneObject& cover = scene.CreateObject("Sheet");
    cover.AddComponent<Engine::Canvas>().SetSortingOrder(1000);
    Engine::SceneObject& sheet = scene.CreateObject("Cover", &cover);
    // Anchors at opposite corners with no size added stretch the sheet over its whole parent. The
    // image added below is what the press meets, which is why the refusal names 'Cover' and not
    // 'Sheet'.
    Engine::RectTransform::Of(sheet).SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(sheet).SetSizeDelta({0, 0});
    sheet.AddComponent<Engine::Image>();

    Bot bot(driver);
    // The shelter's cycle is 3 s, so 8 s is enough for its Collect button to show and be tried.
    // Play returns normally: a refused move is counted and logged, not thrown.
    bot.Play(8);
    EXPECT_GE(bot.GetMovesRefused(), 1);
    EXPECT_EQ(CountMade(bot, "collect"), 0);
    EXPECT_TRUE(log.Contains("click Collect 2 3 refused: The button 'Collect' is covered by 'Cover'"))
        << ::testing::PrintToString(log.GetLines());
}

TEST_F(BotFlow, TheBotIsRefusedWhilePausedOrWithTheFingerDown) {
    Do("ready");
    Do("press 500 900");
    EXPECT_EQ(Ask("bot 5")["error"], "bot: The finger is down: release it before the bot plays");
    // The finger is lifted before the pause so that the next refusal can only come from the pause.
    Do("release");
    Do("pause");
    EXPECT_EQ(Ask("bot 5")["error"], "bot: The game is paused: resume it to let the bot play");
    Do("resume");
    double time = GetTime();
    Do("bot 0");
    // Exact equality is meant: with 0 seconds asked for not one frame may run.
    EXPECT_EQ(GetTime(), time) << "no time, no play";
}

}  // namespace
}  // namespace Testing
