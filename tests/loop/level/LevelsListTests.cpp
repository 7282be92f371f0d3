/*
 * Reads the list of levels from content files written by the test, first with one template missing
 * and then with both present. Finding a file is enough for the list, but one missing file empties
 * the whole list and logs a single error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/resources/ValuesFixture.h"
#include "loop/level/LevelsList.h"

namespace Gameplay::Testing {
namespace {

using ::testing::HasSubstr;

class LevelsListTests : public Brennic::ValuesTesting::ValuesFixture {};

TEST_F(LevelsListTests, TheListChecksThatEachTemplateIsThereButLoadsNone) {
    WriteContent("Settings/LevelsList.json", R"({"Levels": ["templates/levels/Level01", "templates/levels/Level02"]})");
    // The first could not be loaded as a template; reading the list only finds the file. The second is missing.
    WriteContent("templates/levels/Level01.json", "not a template");
    const LevelsList* list = LevelsList::GetInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->levels.empty()) << "a list with a missing template keeps none";
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(_app.GetLog().GetErrors().front(), HasSubstr("templates/levels/Level02"));

    WriteContent("templates/levels/Level02.json", "not a template either");
    // The second read belongs to a new run, and the log is cleared so that the first run's error
    // is not counted again.
    Restart();
    _app.GetLog().Clear();
    list = LevelsList::GetInstance();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->levels.size(), 2u);
    EXPECT_EQ(list->levels[0].GetPath(), "templates/levels/Level01");
    // The identifier is the last part of the path, without its folders.
    EXPECT_EQ(list->levels[1].GetGuid(), "Level02");
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
