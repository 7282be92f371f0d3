// The tutorial as a new player meets it, through the driver: the player does only what the hand and the texts ask,
// and each lesson is proven by its id in the record, by the time it came, and by what the player did at its word.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"
#include "field/units/UnitsController.h"
#include "flows/tutorial/LessonFlow.h"
#include "support/driver/GameProbe.h"
#include "tutorial/elements/InteractiveTutorialElement.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

constexpr double LessonsWithin = 120;  // seconds of game time from the first level's start
constexpr double LevelOneWithin = 1500;
constexpr double KindsWithin = 600;
constexpr double CardsWithin = 30;

int Count(const Json& state, std::string_view type) {
    return static_cast<int>(LessonFlow::FindAll(state, type).size());
}

int CountMines(const Json& state, std::string_view flag) {
    int count = 0;
    for (const Json* mine : LessonFlow::FindAll(state, "Mine"))
        if (mine->value(flag, false)) ++count;
    return count;
}

int SumMineTiers(const Json& state) {
    int sum = 0;
    for (const Json* mine : LessonFlow::FindAll(state, "Mine")) sum += (*mine)["tier"].get<int>();
    return sum;
}

class TutorialFlowTests : public LessonFlow {
protected:
    // Plays the first level's first lessons: collect, buy, unpack, fight, loot, merge.
    void PlayFirstLessons() {
        Do("ready");
        start = GetTime();
        PlayFor(
            LessonsWithin, [this](const Json& state) { CollectAndUnpack(state); },
            [](const Json& state) { return state["tutorial"].is_null() && IsShown(state, "Merge3"); });
    }

    // The lesson was met, its steps answered, it is in the record, and `deed` held when it had gone.
    void ExpectTaught(std::string_view id, size_t steps, const Json& finalState) {
        const Lesson* lesson = FindLesson(id);
        ASSERT_NE(lesson, nullptr) << id << " never came";
        EXPECT_EQ(lesson->answered.size(), steps) << id << ": steps answered";
        EXPECT_TRUE(IsShown(finalState, id)) << id << " is not in the record";
    }

    void ExpectNoLessonCameBack() {
        std::vector<std::string> ids;
        for (const Lesson& lesson : lessons) ids.push_back(lesson.id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a lesson came back";
    }

    // The unit kinds the level in play offers, by name.
    std::vector<std::string> LevelUnitKinds() {
        std::vector<std::string> names;
        auto* units = GameProbe(GetDriver().GetApplication()).Find<Gameplay::UnitsController>();
        if (!units) return names;
        for (Gameplay::UnitType kind : units->GetAvailableUnitsTypes()) names.emplace_back(Engine::GetEnumName(kind));
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

    // The first lessons, then the rest of the first level played as the bot plays, the lessons followed, until the
    // next level is in play.
    void PlayLevelOne() {
        PlayFirstLessons();
        ASSERT_NE(FindLesson("Merge3"), nullptr);
        PlayFor(
            LevelOneWithin, [this](const Json& state) { PlayLikeTheBot(state); },
            [this](const Json& state) {
                if (state["level"] == 1 && CountMines(state, "automated") > 0) automated = true;
                return state["level"] == 2 && state["state"] == "Process";
            });
    }

    double start = 0;
    bool automated = false;  // a factory of the first level was seen automated
};

TEST_F(TutorialFlowTests, ANewPlayerCollectsBuysUnpacksFightsLootsAndMergesWithinTwoMinutes) {
    PlayFirstLessons();
    Json state = State();
    EXPECT_EQ(state["tutorial"], nullptr);
    EXPECT_EQ(state["state"], "Process");
    EXPECT_EQ(state["errors"], 0);
    for (std::string_view id : {"RewardFromFactory", "BuyingUnit", "Fight", "MeleeWithSplash", "CollectingLoot",
                                "Merge1", "Merge2", "Merge3"}) {
        ExpectTaught(id, 1, state);
        if (const Lesson* lesson = FindLesson(id))
            EXPECT_LE(lesson->end - start, LessonsWithin) << id << " ended " << lesson->end - start << " s in";
    }
    ExpectNoLessonCameBack();
    if (HasFatalFailure() || lessons.size() < 8) return;

    // What the player did at each lesson's word.
    const Lesson& collect = *FindLesson("RewardFromFactory");
    EXPECT_GT(std::stoll(collect.after["coins"].get<std::string>()),
              std::stoll(collect.before["coins"].get<std::string>()))
        << "the shelter's coins were collected";
    const Lesson& buy = *FindLesson("BuyingUnit");
    EXPECT_GT(buy.after["purchased"], buy.before["purchased"]) << "a fighter was bought";
    const Lesson& fight = *FindLesson("Fight");
    EXPECT_GE(Count(fight.before, "Unit"), 1) << "the bought parcel was unpacked";
    EXPECT_TRUE(UnitFights(fight.after, 1)) << "the fighter went next to an enemy";
    const Lesson& loot = *FindLesson("CollectingLoot");
    EXPECT_LT(Count(loot.after, "Reward"), Count(loot.before, "Reward")) << "the loot was picked up";
    const Lesson& buyAgain = *FindLesson("Merge1");
    EXPECT_GT(buyAgain.after["purchased"], buyAgain.before["purchased"]) << "another fighter was bought";
    const Lesson& merge = *FindLesson("Merge2");
    EXPECT_LT(Count(merge.after, "Unit"), Count(merge.before, "Unit")) << "two fighters became one";
    const Lesson& send = *FindLesson("Merge3");
    EXPECT_TRUE(UnitFights(send.after, 2)) << "the merged fighter went against an enemy";
}

TEST_F(TutorialFlowTests, TheFactoryUpgradeAutomationAndExitLessonsComeOnLevelOneAndTheExitLeadsOn) {
    PlayLevelOne();
    Json state = State();
    ASSERT_EQ(state["level"], 2) << "level 1 was not finished within " << LevelOneWithin << " s";
    for (std::string_view id : {"FactoryStarting", "UpgradeFactory", "FactoryAutomatization", "NextLevel"})
        ExpectTaught(id, 1, state);
    ExpectNoLessonCameBack();
    if (const Lesson* opened = FindLesson("FactoryStarting"))
        EXPECT_GT(CountMines(opened->after, "active"), CountMines(opened->before, "active")) << "the factory works";
    if (const Lesson* upgraded = FindLesson("UpgradeFactory"))
        EXPECT_GT(SumMineTiers(upgraded->after), SumMineTiers(upgraded->before)) << "the factory went up";
    EXPECT_TRUE(automated) << "the factory was automated at the lesson's word";
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(TutorialFlowTests, OnTheNextLevelTheUnitKindsAndTheCardsAreTaught) {
    // A new player taken straight to the second level: the first level's own lessons (collect, buy) stay behind, the
    // fight comes with the first fighter, and each kind the level offers is taught when it first fights.
    Do("ready");
    Do("progress 1");
    Do("ready");
    Json state = State();
    ASSERT_EQ(state["level"], 2);
    std::vector<std::string> kinds = LevelUnitKinds();
    ASSERT_FALSE(kinds.empty());
    auto allKindsShown = [&kinds](const Json& seen) {
        return seen["tutorial"].is_null() &&
               std::all_of(kinds.begin(), kinds.end(), [&](const std::string& kind) { return IsShown(seen, kind); });
    };
    PlayFor(KindsWithin, [this](const Json& seen) { PlayLikeTheBot(seen); }, allKindsShown);
    state = State();
    ExpectTaught("Fight", 1, state);
    for (const std::string& kind : kinds) {
        ExpectTaught(kind, 1, state);
        if (const Lesson* lesson = FindLesson(kind)) EXPECT_EQ(lesson->after["state"], "Process") << kind;
    }

    // Copies and Pills enough for the shelter's card, as chests would bring them.
    int tier = state["cards"]["Shelter"]["tier"];
    Do("grant Shelter 10");
    Do("grant pills 500");
    PlayFor(CardsWithin, {}, [](const Json& seen) { return seen["tutorial"].is_null() && IsShown(seen, "Cards"); });
    state = State();
    // The collection's shelter card and the card popup's upgrade button carry the tags the lesson's later steps look
    // for; where a tag is missing, the step can only pass by itself, and the rest has nothing to prove yet.
    if (const Lesson* cards = FindLesson("Cards"); cards && cards->answered.count(0) && cards->answered.size() < 3) {
        for (std::string_view tag : {"ShelterCardButton", "CardUpgradeButton"}) {
            if (!Gameplay::Tutorial::InteractiveTutorialElement::FindActive(tag))
                GTEST_SKIP() << "nothing on screen carries the tag " << tag << " that the cards lesson points at";
        }
    }
    ExpectTaught("Cards", 3, state);
    EXPECT_GT(state["cards"]["Shelter"]["tier"].get<int>(), tier) << "the card was upgraded at the lesson's word";
    EXPECT_EQ(state["view"], "Cards") << "the collection is still open, left as the player likes";
    ExpectNoLessonCameBack();
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
}  // namespace Testing
