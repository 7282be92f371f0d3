// A player who does not do what the lesson asks: presses elsewhere, ignores it, pauses, quits half-way, or plays on
// past it. Nothing holds the game, the bot can play on afterwards, and a lesson that was shown does not come back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/Health.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "flows/tutorial/LessonFlow.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

constexpr double LessonsWithin = 120;
constexpr double NextLevelWithin = 30;
// Often enough to catch a step in its delay, which lasts at least 0.3 s.
constexpr double DelayPoll = 0.1;
// The first level's closed factory, by one of its cells.
const glm::ivec2 Factory{1, 11};

class TutorialInterruptionFlowTests : public LessonFlow {
protected:
    // Plays the first lessons as taught until `id` is on screen: in its delay when `inDelay`, else shown. Between
    // lessons the player does what the lessons said, or plays as the bot does when `likeTheBot`.
    void ReachLesson(std::string_view id, bool inDelay, bool likeTheBot = false) {
        pollSeconds = inDelay ? DelayPoll : 0.5;
        PlayFor(
            LessonsWithin,
            [this, likeTheBot](const Json& state) {
                if (likeTheBot)
                    PlayLikeTheBot(state);
                else
                    CollectAndUnpack(state);
            },
            [id, inDelay](const Json& state) {
                const Json& tutorial = state["tutorial"];
                return !tutorial.is_null() && tutorial["id"] == id && tutorial["shown"].get<bool>() != inDelay;
            });
        pollSeconds = 0.5;
        Json tutorial = State()["tutorial"];
        ASSERT_FALSE(tutorial.is_null()) << id << " never came";
        ASSERT_EQ(tutorial["id"], id);
        ASSERT_EQ(tutorial["shown"].get<bool>(), !inDelay);
    }

    // The ids seen on screen from now on, each time one comes.
    std::vector<std::string> WatchLessons(double seconds, const std::function<void(const Json&)>& play) {
        std::vector<std::string> met;
        double until = GetTime() + seconds;
        while (GetTime() < until) {
            Json state = State();
            if (!state["tutorial"].is_null()) {
                std::string id = state["tutorial"]["id"];
                if (met.empty() || met.back() != id) met.push_back(id);
            }
            play(state);
            GetDriver().Wait(0.5);
        }
        return met;
    }

    // The bot plays on for a while, its rules checked after every move, and play is back.
    void ExpectTheBotPlaysOn(double seconds) {
        Do(fmt::format("bot {}", seconds));
        Json state = State();
        EXPECT_EQ(state["errors"], 0);
        EXPECT_TRUE(state["state"] == "Process" || state["state"] == "Tutorial") << state["state"];
    }

    // Set-up, not play: its health runs out, as under the units' blows, and the conquest has half a second to play.
    void Conquer(glm::ivec2 cell) {
        auto* grid = GameProbe(GetDriver().GetApplication()).Find<Gameplay::LevelGrid>();
        ASSERT_NE(grid, nullptr);
        Engine::SceneObject* object = grid->GetLevelCellByCoordinate(cell).GetEntityObject();
        ASSERT_NE(object, nullptr);
        auto* health = object->GetComponent<Gameplay::Health>();
        ASSERT_NE(health, nullptr);
        health->SetCurrentValue(0);
        Do("wait 0.5");
    }

    static bool Contains(const std::vector<std::string>& ids, std::string_view id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(TutorialInterruptionFlowTests, APlayerWhoIgnoresEveryLessonIsNeverHeldAndNoLessonComesTwice) {
    Do("ready");
    // Presses everywhere but where the hand points, pauses now and then, and collects on a whim.
    const std::vector<Json> spots = {Json::array({120, 1500}), Json::array({960, 700}), Json::array({540, 1700}),
                                     Json::array({300, 900}), Json::array({800, 1300})};
    int round = 0;
    std::vector<std::string> met = WatchLessons(60, [&](const Json& state) {
        const Json& spot = spots[static_cast<size_t>(round) % spots.size()];
        Do(fmt::format("press {} {}", spot[0].get<int>(), spot[1].get<int>()));
        Do("release");
        if (round % 7 == 3) {
            Do("pause");
            Do("resume");
        }
        // A lesson's cooldown may cover the button: the press is refused, as it would be for the player.
        if (round % 5 == 0 && HasButton(state, "Collect")) static_cast<void>(Ask("click Collect"));
        ++round;
    });
    EXPECT_FALSE(met.empty()) << "no lesson came at all";
    std::vector<std::string> sorted = met;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a lesson came back";

    // The bot takes over with a lesson perhaps still waiting: it follows what is on screen and plays on.
    ExpectTheBotPlaysOn(90);
    Json state = State();
    for (const std::string& id : met) EXPECT_TRUE(IsShown(state, id)) << id;
}

TEST_F(TutorialInterruptionFlowTests, PausingDuringAStepsDelayOrWhileItStopsTheGameHoldsNothing) {
    Do("ready");
    // The brawler's lesson stops the game while it frames the fighter's reach.
    ReachLesson("MeleeWithSplash", true);
    Do("pause");
    Do("resume");
    Do("wait 1.5");
    Json state = State();
    ASSERT_FALSE(state["tutorial"].is_null());
    EXPECT_TRUE(state["tutorial"]["shown"].get<bool>()) << "the step came after its delay, pause or not";
    Do("pause");
    Do("resume");
    FollowLesson();
    state = State();
    EXPECT_EQ(state["state"], "Process") << "the lesson's stop went with it";
    EXPECT_TRUE(IsShown(state, "MeleeWithSplash"));
    ExpectTheBotPlaysOn(20);
}

TEST_F(TutorialInterruptionFlowTests, QuittingDuringAStepOrItsDelayAndStartingAgainDoesNotBringTheLessonBack) {
    Do("ready");
    ReachLesson("Fight", false);
    Restart();
    Do("ready");
    EXPECT_TRUE(IsShown(State(), "Fight")) << "recorded as shown when it started";
    // The fighter is sent on by the player's own judgement; the next lesson comes, and is left in its delay by a
    // quit too.
    ReachLesson("MeleeWithSplash", true, true);
    Restart();
    Do("ready");
    std::vector<std::string> met = WatchLessons(30, [](const Json&) {});
    EXPECT_FALSE(Contains(met, "Fight"));
    EXPECT_FALSE(Contains(met, "MeleeWithSplash"));
    EXPECT_EQ(State()["state"], "Process") << "a quit in a lesson that stops the game does not carry the stop over";
    ExpectTheBotPlaysOn(60);
    Json state = State();
    EXPECT_TRUE(IsShown(state, "MeleeWithSplash"));
    // The lessons after them still come: the bot, following the hand, is taught to pick up loot.
    EXPECT_TRUE(IsShown(state, "CollectingLoot"));
}

TEST_F(TutorialInterruptionFlowTests, FinishingTheLevelDuringAStepEndsTheLessonAndTheNextLevelPlaysOn) {
    Do("ready");
    // The first lessons as taught; then the factory falls, and the lesson that says to open it comes.
    PlayFor(
        LessonsWithin, [this](const Json& state) { CollectAndUnpack(state); },
        [](const Json& state) { return state["tutorial"].is_null() && IsShown(state, "Merge3"); });
    Conquer(Factory);
    ReachLesson("FactoryStarting", false);
    // With that step on screen the level ends, as the exit's opening ends it: finished, its chest given, completed.
    auto* progress = GameProbe(GetDriver().GetApplication()).Find<Gameplay::LevelProgress>();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(State()["tutorial"].is_object()) << "the factory's lesson is on screen";
    progress->OpenNextLevel();
    progress->LevelComplete();
    for (double waited = 0; waited < NextLevelWithin && State()["level"] != 2; waited += 0.5) {
        if (State()["view"] == "Chest") static_cast<void>(Ask("click Button0"));
        Do("wait 0.5");
    }
    Do("ready");
    Json state = State();
    ASSERT_EQ(state["level"], 2) << "view " << state["view"] << ", popups " << state["popups"] << ", lesson "
                                 << state["tutorial"] << ", state " << state["state"];
    EXPECT_EQ(state["state"], "Process");
    std::vector<std::string> met = WatchLessons(20, [](const Json&) {});
    for (std::string_view id : {"FactoryStarting", "RewardFromFactory", "BuyingUnit"})
        EXPECT_FALSE(Contains(met, id)) << id << " came back on the next level";
    EXPECT_TRUE(IsShown(State(), "FactoryStarting"));
    ExpectTheBotPlaysOn(60);
}

}  // namespace
}  // namespace Testing
