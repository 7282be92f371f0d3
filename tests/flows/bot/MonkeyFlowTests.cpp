// The monkey on the real first level: the rules of play hold whatever it presses, one seed gives one game, and a
// broken rule ends its run with the act named.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "flows/DriverFlow.h"
#include "support/driver/Bot.h"
#include "support/driver/Monkey.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

// Started before the "monkey" command and left to run, so that the error falls in the middle of
// its acts.
Engine::Task<> LogErrorAfter(double seconds) {
    co_await Engine::Delay(seconds);
    Engine::Log::Error("A fault in the middle of play");
}

// The parameter is the seed of the monkey's presses; the game's own seed is not set by it.
class MonkeyFlow : public DriverFlow, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(MonkeyFlow, TwoMinutesOfPressingAnythingKeepEveryRule) {
    Do("ready");
    Monkey monkey(driver, GetParam());
    try {
        monkey.Play(120);
    } catch (const BrokenRuleError& broken) {
        FAIL() << broken.what();
    }
    const auto& acts = monkey.GetActs();
    // Guards against a run that keeps the rules by doing next to nothing: each kind must have been
    // tried at least 10 times, and a kind missing from the map fails too.
    for (const char* kind : {"tap", "drag", "button"}) {
        auto found = acts.find(kind);
        EXPECT_TRUE(found != acts.end() && found->second >= 10) << kind << " was hardly tried";
    }
    Json state = Ask("state");
    EXPECT_EQ(state["errors"], 0);
    EXPECT_GE(state["time"].get<double>(), 120);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyFlow, ::testing::Values(1u, 2u, 3u));

TEST(MonkeyDeterminism, OneSeedGivesOneGame) {
    LogCapture log;
    auto play = [](uint64_t seed) {
        ScratchFolder data;
        // The game's seed stays at 5 in every run and only the monkey's seed varies, so a
        // difference between 11 and 12 comes from the presses alone.
        Driver driver({.dataFolder = data.GetPath() / "data", .seed = 5});
        CommandLoop commands(driver);
        EXPECT_EQ(commands.Execute("ready"), R"({"ok":true})");
        EXPECT_EQ(commands.Execute("monkey 40 " + std::to_string(seed)), R"({"ok":true})");
        return Json::parse(commands.Execute("state").value());
    };
    Json first = play(11);
    EXPECT_EQ(first, play(11));
    EXPECT_NE(first, play(12)) << "another seed presses elsewhere";
}

// A fixture without a parameter, since this test runs once and not for each seed.
class MonkeyRules : public DriverFlow {};

TEST_F(MonkeyRules, ABrokenRuleEndsTheRunNamingTheActAndTheMoment) {
    Do("ready");
    static_cast<void>(LogErrorAfter(3));
    std::string error = Ask("monkey 20").value("error", "");
    EXPECT_NE(error.find("1 error line was logged, the first: A fault in the middle of play"), std::string::npos)
        << error;
    EXPECT_NE(error.find("After act "), std::string::npos) << error;
    // The error comes 3 s after "ready" and 20 s were asked for, so a time under 12 shows that the
    // run was cut short.
    EXPECT_LT(GetTime(), 12) << "the run ended soon after the error came";
}

}  // namespace
}  // namespace Testing
