/*
 * Checks how a stored progress level becomes the number shown to the player and the index of a
 * template, and which events accompany a change. Each test starts a run over a chosen stored
 * value, calls the progress service, and compares the lines its listeners wrote down with the
 * state afterwards. The list has ten levels unless a test sets another count.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameServicesFixture.h"
#include "engine/core/Errors.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelProgressTests : public GameServicesFixture {
protected:
    // A run whose stored progress level is `progressLevel`; what the events carry, and the progress level each one
    // found, is written to `heard`.
    LevelProgress& StartAt(int progressLevel) {
        // Some tests start several runs in a loop, and lines of an earlier run must not count for
        // this one.
        heard.clear();
        // Stored before the start, because the new run takes its progress level from the
        // preferences.
        GetPreferences().SetInt("ProgressLevel", progressLevel);
        Start();
        LevelProgress& progress = Get<LevelProgress>();
        // The listener records the progress level at the moment of the event, so "finish 3 at 2"
        // tells that level 3 was announced while the stored index was still 2.
        progress.OnActivateLevelFinish.Subscribe(
            [this](int level) { heard.push_back(fmt::format("finish {} at {}", level, GetProgressLevel())); });
        progress.OnLevelComplete.Subscribe(
            [this] { heard.push_back(fmt::format("complete at {}", GetProgressLevel())); });
        return progress;
    }

    // Resolved at each call, since a restart replaces the container and its services.
    [[nodiscard]] int GetProgressLevel() { return Get<Brennic::ProgressSystem>().GetCurrentProgressLevel(); }

    std::vector<std::string> heard;
};

TEST_F(LevelProgressTests, ThePlayerCountsFromOneWhileTheTemplateIndexStaysInsideTheList) {
    struct Case {
        int progressLevel;
        int levelIndex;
        int templateIndex;
    };
    // With ten levels, progress 10 shows as level 11 but plays template 9, the last one; -3 shows
    // as -2 and plays template 0. Only the template index is held inside the list.
    const Case cases[] = {{0, 1, 0}, {1, 2, 1}, {9, 10, 9}, {10, 11, 9}, {999, 1000, 9}, {-3, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress level " << c.progressLevel);
        Restart();
        LevelProgress& progress = StartAt(c.progressLevel);
        EXPECT_EQ(progress.GetCurrentLevelIndex(), c.levelIndex);
        EXPECT_EQ(progress.GetCurrentLevel(), c.templateIndex);
    }
}

TEST_F(LevelProgressTests, FinishingALevelAnnouncesItsNumberBeforeTheNextOpensAndCompletingAnnouncesTheChange) {
    LevelProgress& progress = StartAt(2);
    progress.OpenNextLevel();
    EXPECT_THAT(heard, ElementsAre("finish 3 at 2"));
    EXPECT_EQ(progress.GetCurrentLevelIndex(), 4);
    EXPECT_EQ(GetPreferences().GetInt("ProgressLevel"), 3);
    progress.LevelComplete();
    EXPECT_THAT(heard, ElementsAre("finish 3 at 2", "complete at 3"));
    EXPECT_EQ(GetProgressLevel(), 3) << "completing opens nothing";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(LevelProgressTests, FinishingTheLastLevelAnnouncesItAndTheSameTemplateIsPlayedAgain) {
    // 9 is the last index and 15 lies past the end. Both stay as they are: from 15, "finish 16 at
    // 15" is heard and template 9 is played again.
    for (int progressLevel : {9, 15}) {
        SCOPED_TRACE(testing::Message() << "progress level " << progressLevel);
        Restart();
        LevelProgress& progress = StartAt(progressLevel);
        progress.OpenNextLevel();
        EXPECT_THAT(heard, ElementsAre(fmt::format("finish {0} at {1}", progressLevel + 1, progressLevel)));
        EXPECT_EQ(GetProgressLevel(), progressLevel);
        EXPECT_EQ(progress.GetCurrentLevel(), 9);
    }
}

TEST_F(LevelProgressTests, LoadingALevelKeepsItsIndexInsideTheListThenCompletesTheLevel) {
    struct Case {
        int index;
        int loaded;
    };
    // The index is brought to the nearer end: -5 loads 0, 12 loads 9, and 4 is kept.
    for (const Case c : {Case{-5, 0}, Case{4, 4}, Case{12, 9}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        Restart();
        // Starting from 7, which no case ends on, shows that the load itself wrote the new value.
        LevelProgress& progress = StartAt(7);
        progress.LoadLevel(c.index);
        EXPECT_THAT(heard, ElementsAre(fmt::format("complete at {}", c.loaded)));
        EXPECT_EQ(progress.GetCurrentLevel(), c.loaded);
        EXPECT_EQ(GetPreferences().GetInt("ProgressLevel"), c.loaded);
    }
}

TEST_F(LevelProgressTests, WithNoLevelsListedTheLevelOperationsFailAndChangeNothing) {
    // The list is emptied before the run starts, as the run is given the list at its start.
    SetLevelsCount(0);
    LevelProgress& progress = StartAt(2);
    EXPECT_EQ(progress.GetCurrentLevelIndex(), 3) << "the number the player sees needs no list";
    EXPECT_THROW((void)progress.GetCurrentLevel(), Engine::InvalidOperationError);
    EXPECT_THROW(progress.OpenNextLevel(), Engine::InvalidOperationError);
    EXPECT_THROW(progress.LoadLevel(0), Engine::InvalidOperationError);
    // The failures come before any event or write, so no listener hears of a level that was not
    // changed.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(GetProgressLevel(), 2);
}

}  // namespace
}  // namespace Gameplay::Testing
