// The tutorial record: made at the first start, kept in order without repeats, and never a reason for the game not
// to start.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/fixtures/TestApplication.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"

namespace Gameplay::Tutorial {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TutorialsDataControllerTests : public ::testing::Test {
protected:
    // The storage is opened in the constructor body, when both members exist and before a test
    // makes its controller. The folder is declared ahead of the application, so it is also
    // destroyed after it.
    TutorialsDataControllerTests() { app.Get().OpenStorage(folder.GetPath()); }

    // Binary mode keeps the bytes as they are on disk, so a test may compare them exactly. A file
    // that cannot be opened reads as an empty string, not as an error.
    [[nodiscard]] static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::filesystem::path& path, std::string_view text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication app;
};

TEST_F(TutorialsDataControllerTests, TheFirstStartWritesTwoEmptyListsUnderTheRecordsFullName) {
    TutorialsDataController controller;
    std::filesystem::path path = folder.GetPath() / "Gameplay.Data.Saves.Tutorial.TutorialsData.json";
    ASSERT_TRUE(std::filesystem::exists(path));
    // Both sides are compared as parsed JSON, so spacing and the order of the keys do not matter,
    // while a missing or additional key does.
    nlohmann::json written = nlohmann::json::parse(ReadFile(path));
    EXPECT_EQ(written, nlohmann::json({{"shownInteractiveTutorials", nlohmann::json::array()},
                                       {"repeatTutorials", nlohmann::json::array()}}));
}

TEST_F(TutorialsDataControllerTests, ShownIdsAreKeptOnceInTheirOrderAndReadBackAtTheNextStart) {
    {
        // The inner scope destroys this controller before the next one is made, so the two never
        // live side by side.
        TutorialsDataController controller;
        controller.AddShownTutorial("Fight");
        controller.AddShownTutorial("BuyingUnit");
        controller.AddShownTutorial("Fight");
        EXPECT_TRUE(controller.CheckShownTutorial("Fight"));
        // Ids are matched with their case: "fight" is not "Fight".
        EXPECT_FALSE(controller.CheckShownTutorial("fight"));
    }
    TutorialsDataController restarted;
    // Three additions leave two entries. The second "Fight" is neither appended nor does it move
    // the first one behind "BuyingUnit".
    EXPECT_THAT(restarted.GetData().shownInteractiveTutorials, ElementsAre("Fight", "BuyingUnit"));
    EXPECT_FALSE(restarted.CheckRepeatTutorial("Fight"));
}

TEST_F(TutorialsDataControllerTests, ARecordThatIsNotJsonIsSetAsideAndThePlayerStartsAfresh) {
    std::filesystem::path path = folder.GetPath() / "Gameplay.Data.Saves.Tutorial.TutorialsData.json";
    // The list and the object are never closed, so parsing fails although the id can already be
    // read in the text. The empty list expected below shows that nothing is salvaged from it.
    WriteFile(path, "{\"shownInteractiveTutorials\": [\"Fight\"");
    TutorialsDataController controller;
    EXPECT_THAT(controller.GetData().shownInteractiveTutorials, IsEmpty());
    // The suffix goes after the whole file name, giving a name that ends in ".json.corrupt", and
    // the copy holds the unreadable text byte for byte.
    EXPECT_EQ(ReadFile(path.string() + ".corrupt"), "{\"shownInteractiveTutorials\": [\"Fight\"");
    EXPECT_TRUE(app.GetLog().Contains("The tutorial record is not readable"));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(path))["shownInteractiveTutorials"], nlohmann::json::array());
}

TEST_F(TutorialsDataControllerTests, ResettingTheProgressOffersEveryLessonAgainAtTheNextStart) {
    {
        TutorialsDataController controller;
        controller.AddShownTutorial("Merge1");
    }
    // The reset is called while no controller is alive, so it has to reach the stored record
    // itself.
    InteractiveTutorialSettings::ResetTutorialProgress();
    TutorialsDataController restarted;
    EXPECT_FALSE(restarted.CheckShownTutorial("Merge1"));
}

}  // namespace
}  // namespace Gameplay::Tutorial
