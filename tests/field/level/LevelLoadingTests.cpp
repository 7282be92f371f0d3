/*
 * Checks how a level is built from its template and its JSON content, and what the level then
 * knows about the objects on it. A loading test writes its files and settings, calls Start, runs
 * LevelLoader's task over frames, and then looks objects up by position or reads the error log.
 * Tests of borders and factories skip the loader: they make a level without content, place objects
 * by hand and run a frame so that these register. The last test stands apart and reads the game's
 * own level files without bringing up a run.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "engine/app/Application.h"
#include "engine/content/ContentFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/level/Level.h"
#include "field/level/LevelContent.h"
#include "field/level/LevelFixture.h"
#include "field/level/LevelLoader.h"
#include "field/mines/Mine.h"
#include "field/mines/SpecialResource.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay::Testing {

namespace {

// Level files hold cards as numbers; taking them from the enum keeps the JSON below in step with
// it.
int32_t Card(CardType card) {
    return static_cast<int32_t>(card);
}

// The game's own content folder, above the folder the tests run in.
std::filesystem::path FindGameContent() {
    // Climbs from the working directory, so the tests can run from a build folder at any depth
    // below the one that holds `content`.
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content/levels")) return folder / "content";
        // A root folder is its own parent, so `folder` does not become empty there; without this
        // the loop would not end.
        if (folder == folder.parent_path()) break;
    }
    // Fallback from the place of this source: up three folders from tests/field/level is the
    // folder that holds `tests`, with `content` beside it.
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

// Adds lookups among the direct children of the level's grid parent, where the loader and Place
// put objects.
class LevelLoadingTests : public LevelFixture {
protected:
    // The object of that name at `position` on the level; fails the test when there is none.
    Engine::SceneObject* Find(Level& level, std::string_view name, glm::vec3 position) {
        // Objects made from the fixture's templates are all named "Object", so the position is
        // what tells them apart. It is compared exactly, which works because the tests use whole
        // and half units that a float holds without rounding.
        for (const auto& child : level.GetGridParent().GetObject().GetChildren()) {
            if (child->GetName() == name && child->GetTransform().GetPosition() == position) return child.get();
        }
        // This records a failure but does not stop the test, so callers assert that the pointer is
        // not null before using it.
        ADD_FAILURE() << "no " << name << " at " << position.x << ", " << position.z;
        return nullptr;
    }

    // Children of children are not counted: a head office with its spawn point counts as one.
    [[nodiscard]] size_t CountObjects(Level& level) { return level.GetGridParent().GetObject().GetChildren().size(); }
};

TEST_F(LevelLoadingTests, TheLevelFileFillsTheLevelAndEveryObjectRegistersBeforeTheLoadEnds) {
    // Doubled braces come out of the formatting as single ones, while {0}, {1} and {2} take the
    // card numbers given at the end. The file holds seven elements: one environment, two enemies,
    // the head office, one mine and two buildings.
    WriteContent("levels/test.json", fmt::format(R"({{
      "Environments": [{{"Guid": "wall", "Position": {{"x": -3.5, "y": 0, "z": 6}},
                        "Rotation": {{"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}}}}],
      "Enemies": [
        {{"Guid": "zombie", "Position": {{"x": 0, "y": 0, "z": 4}}, "Tier": 3, "RewardType": 11, "ChestType": 2,
          "TutorialId": "EnemyFight1"}},
        {{"Guid": "crate", "Position": {{"x": 2, "y": 0, "z": 5}}, "Tier": 1, "RewardType": 4, "ChestType": 0}}],
      "HeadOffice": {{"Guid": "head-office", "Position": {{"x": 0, "y": 0, "z": 1}}}},
      "Mines": [{{"Guid": "closed-factory", "Position": {{"x": -2.5, "y": 0, "z": 4.5}}, "Tier": 2, "ResourceType": 1,
                 "ChestType": 1, "CardNeededType": {0}, "CardNeededTier": 3, "CardOpened": [{0}, {1}]}}],
      "Buildings": [
        {{"Guid": "closed-border", "Position": {{"x": 0, "y": 0, "z": 7}}, "Tier": 4, "CardOpened": [], "ChestType": 1}},
        {{"Guid": "exit", "Position": {{"x": 0, "y": 0, "z": 8.5}}, "Tier": 5, "CardOpened": [{2}], "ChestType": 3}}]
    }})",
                                                 Card(CardType::Water), Card(CardType::Shelter), Card(CardType::Food)));
    Start();
    Engine::Task<Engine::Ref<Level>> task = Get<LevelLoader>().InitializeTask();
    Engine::Time& time = _app.Get().GetTime();
    Level* level = nullptr;
    // Stops at the first frame after which all seven objects stand, or gives up after 120. The
    // level reference is read again each frame because it is null until the level has been made,
    // hence also the check of `level` before counting.
    for (int frame = 0; frame < 120 && !(level && CountObjects(*level) == 7); ++frame) {
        _app.RunFrames(1);
        level = Get<LevelReference>().GetValue();
    }
    ASSERT_TRUE(level && CountObjects(*level) == 7);
    // Taken in the frame that completed the seven objects, so the wait measured below starts from
    // the last creation and not from the start of the load.
    double created = time.GetTime();
    EXPECT_FALSE(task.IsDone()) << "the objects are given half a second to register";
    Engine::Ref<Level> loaded = Finish(task);
    EXPECT_EQ(loaded.Get(), level);
    EXPECT_GE(time.GetTime() - created, 0.5);
    // The wait can only end on a whole frame, so up to three frame steps are allowed on top of the
    // half second.
    EXPECT_LT(time.GetTime() - created, 0.5 + 3 * ::Testing::TestApplication::FrameStep);

    Engine::SceneObject* wall = Find(*level, "Object", {-3.5f, 0, 6});
    ASSERT_NE(wall, nullptr);
    // The angle of a rotation is twice the arc cosine of its w: 0.7071068 gives 45 degrees,
    // doubled 90. The tolerance covers the rounded digits in the file.
    EXPECT_NEAR(glm::angle(wall->GetTransform().GetRotation()), glm::radians(90.0f), 1e-4f);

    Engine::SceneObject* zombie = Find(*level, "Object", {0, 0, 4});
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->GetComponent<Entity>()->GetTier(), 3);
    // The file's RewardType 11 reads as Chest, and its ChestType 2 as Chest2.
    EXPECT_EQ(zombie->GetComponent<RewardContent>()->GetRewardType(), RewardForKillType::Chest);
    EXPECT_EQ(zombie->GetComponent<RewardContent>()->GetRewardChestType(), ChestType::Chest2);

    Engine::SceneObject* closedMine = Find(*level, "Object", {-2.5f, 0, 4.5f});
    ASSERT_NE(closedMine, nullptr);
    EXPECT_EQ(closedMine->GetComponent<Entity>()->GetTier(), 2);
    EXPECT_EQ(closedMine->GetComponent<SpecialResource>()->GetType(), SpecialResourceType::Water);
    EXPECT_EQ(closedMine->GetComponent<MineRequiredCard>()->GetType(), CardType::Water);
    EXPECT_EQ(closedMine->GetComponent<MineRequiredCard>()->GetTier(), 2) << "the template's tier, not the file's 3";
    EXPECT_EQ(closedMine->GetComponent<BuildingOpeningCard>()->GetTypes(),
              (std::vector<CardType>{CardType::Water, CardType::Shelter}));
    // A mine's element has no RewardType, so the one of the closed factory's template stays, while
    // the chest type does come from the file.
    EXPECT_EQ(closedMine->GetComponent<RewardContent>()->GetRewardType(), RewardForKillType::LargeUpgradeCurrency);
    EXPECT_EQ(closedMine->GetComponent<RewardContent>()->GetRewardChestType(), ChestType::Chest1);

    Engine::SceneObject* border = Find(*level, "Object", {0, 0, 7});
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->GetComponent<Entity>()->GetTier(), 4);
    // Neither the file's element nor the border's template names a reward type; for this building
    // it is Chest, with the file's ChestType 1 as the chest.
    EXPECT_EQ(border->GetComponent<RewardContent>()->GetRewardType(), RewardForKillType::Chest);
    EXPECT_EQ(border->GetComponent<RewardContent>()->GetRewardChestType(), ChestType::Chest1);
    Engine::SceneObject* exit = Find(*level, "Object", {0, 0, 8.5f});
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->GetComponent<BuildingOpeningCard>()->GetTypes(), std::vector<CardType>{CardType::Food});

    Engine::SceneObject* headOffice = Find(*level, "Object", {0, 0, 1});
    ASSERT_NE(headOffice, nullptr);
    // From here on the level itself is asked: the objects found by position must be the same ones
    // that registered as head office, finish and border.
    EXPECT_EQ(&level->GetHeadOffice()->GetObject(), headOffice);
    ASSERT_NE(level->GetSpawnPoint(), nullptr);
    EXPECT_EQ(level->GetLevelFinish(), exit);
    ASSERT_EQ(level->GetBorders().size(), 1u);
    EXPECT_EQ(level->GetBorders()[0].Get(), border);
    EXPECT_EQ(level->GetMines().size(), 2u) << "the head office and the closed factory are factories";
    ExpectNoErrors();
}

TEST_F(LevelLoadingTests, PastTheLastLevelTheLastIsPlayedAgain) {
    // Both levels read the same content, so the height of the upper edge, 19 instead of 9, is what
    // tells which template was loaded.
    WriteLevelTemplate("templates/level-deep.json", "levels/test.json", 19);
    levelsList.levels.emplace_back("templates/level-deep");
    // Stored before Start, so that the run finds it. Progress 5 lies past a list of two levels and
    // must be held at the last index, 1.
    GetPreferences().SetInt("ProgressLevel", 5);
    Start();
    EXPECT_EQ(Get<LevelLoader>().GetCurrentLevel(), 1);
    Level& level = LoadLevel();
    EXPECT_EQ(level.GetUpEdge().GetPosition().z, 19.0f);
    // Loading does not build the grid; that is a separate step which needs the level to be there.
    Get<LevelGrid>().Initialize();
    EXPECT_EQ(Get<LevelGrid>().GetRows(), 20) << "edges 19 apart give 20 rows";
}

TEST_F(LevelLoadingTests, ALevelWithOnlyItsHeadOfficeWaitsForItAndThenHalfASecond) {
    WriteContent("levels/test.json", R"({"Environments": [], "Enemies": [], "Mines": [], "Buildings": [],
        "HeadOffice": {"Guid": "head-office", "Position": {"x": 0, "y": 0, "z": 1}}})");
    Start();
    Engine::Task<Engine::Ref<Level>> task = Get<LevelLoader>().InitializeTask();
    // Measured from the start of the load, not from the creation of the head office, so only the
    // lower bound of the wait is checked.
    double started = _app.Get().GetTime().GetTime();
    // The Ref that Finish returns is gone after this line, but it does not own the level, which
    // stays until it is unloaded.
    Level& level = *Finish(task);
    EXPECT_NE(level.GetHeadOffice(), nullptr);
    EXPECT_GE(_app.Get().GetTime().GetTime() - started, 0.5);
    ExpectNoErrors();
}

// Each broken element writes one line naming the file, the element and what is wrong, and the rest is made.
TEST_F(LevelLoadingTests, AnElementThatCannotBeMadeIsReportedOnceAndSkippedWhileTheRestLoads) {
    // Good and broken elements are mixed in the lists, and a broken one has a single fault, so its
    // error line can be tied to one cause. The level's edges lie at z 0 and 9, which puts the
    // enemies at z 9.5 and -1 outside. The third wall's rotation is all zeros, a quaternion
    // without length that describes no rotation.
    WriteContent("levels/test.json", fmt::format(R"({{
      "Environments": [
        {{"Guid": "wall", "Position": {{"x": 3.5, "y": 0, "z": 6}}, "Rotation": {{"x": 0, "y": 0, "z": 0, "w": 1}}}},
        {{"Guid": "tree", "Position": {{"x": 0, "y": 0, "z": 6}}, "Rotation": {{"x": 0, "y": 0, "z": 0, "w": 1}}}},
        {{"Guid": "wall", "Position": {{"x": 0, "y": 0, "z": 6}}, "Rotation": {{"x": 0, "y": 0, "z": 0, "w": 0}}}}],
      "Enemies": [
        {{"Guid": "zombie", "Position": {{"x": 0, "y": 0, "z": 4}}, "Tier": 1, "RewardType": 0, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 1, "y": 0, "z": 4}}, "Tier": 0, "RewardType": 0, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 1, "y": 0, "z": 4}}, "Tier": 1, "RewardType": 7, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 1, "y": 0, "z": 4}}, "Tier": 1, "RewardType": 0, "ChestType": 9}},
        {{"Guid": "zombie", "Position": {{"x": 5, "y": 0, "z": 4}}, "Tier": 1, "RewardType": 0, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 0, "y": 0, "z": 9.5}}, "Tier": 1, "RewardType": 0, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 0, "y": 0, "z": -1}}, "Tier": 1, "RewardType": 0, "ChestType": 0}},
        42,
        {{"Guid": "zombie", "Tier": 1, "RewardType": 0, "ChestType": 0}},
        {{"Guid": "zombie", "Position": {{"x": 1, "y": 0, "z": 4}}, "Tier": "one", "RewardType": 0, "ChestType": 0}},
        {{"Guid": "broken", "Position": {{"x": 1, "y": 0, "z": 4}}, "Tier": 1, "RewardType": 0, "ChestType": 0}}],
      "HeadOffice": {{"Guid": "head-office", "Position": {{"x": 0, "y": 0, "z": 1}}}},
      "Mines": [
        {{"Guid": "closed-factory", "Position": {{"x": -2.5, "y": 0, "z": 4.5}}, "Tier": 2, "ResourceType": 6,
          "ChestType": 0, "CardNeededType": {0}, "CardNeededTier": 1, "CardOpened": []}},
        {{"Guid": "closed-factory", "Position": {{"x": -2.5, "y": 0, "z": 4.5}}, "Tier": 2, "ResourceType": 1,
          "ChestType": 0, "CardNeededType": 12345, "CardNeededTier": 1, "CardOpened": []}},
        {{"Guid": "closed-factory", "Position": {{"x": -2.5, "y": 0, "z": 4.5}}, "Tier": 2, "ResourceType": 1,
          "ChestType": 0, "CardNeededType": {0}, "CardNeededTier": 1, "CardOpened": [{0}, 7]}},
        {{"Guid": "closed-factory", "Position": {{"x": 2.5, "y": 0, "z": 4.5}}, "Tier": 2, "ResourceType": 1,
          "ChestType": 0, "CardNeededType": {0}, "CardNeededTier": 1, "CardOpened": [{0}]}}],
      "Buildings": [
        {{"Guid": "closed-border", "Position": {{"x": 0, "y": 0, "z": 7}}, "Tier": 4, "CardOpened": [], "ChestType": -1}},
        {{"Guid": "closed-border", "Position": {{"x": 0, "y": 0, "z": 7}}, "Tier": 4, "CardOpened": [], "ChestType": 1}}]
    }})",
                                                 Card(CardType::Water)));
    Start();
    Level& level = LoadLevel();

    // A pair of texts that must appear in the same line of the log: which element was skipped, and
    // why.
    struct Expected {
        std::string_view element;
        std::string_view problem;
    };
    // The index is the element's place in the file's list, with the skipped ones counted too:
    // Enemies[10] is the eleventh entry. "tree" is no known template, whereas "broken" is listed
    // in LevelPartTemplates and fails when it is loaded. In Mines[2] one bad card in the list is
    // enough to skip the whole mine.
    const Expected expected[] = {
        {"Environments[1]", "GUID \"tree\""},
        {"Environments[2]", "Rotation"},
        {"Enemies[1]", "Tier 0 is below 1"},
        {"Enemies[2]", "RewardType 7"},
        {"Enemies[3]", "ChestType 9"},
        {"Enemies[4]", "off the grid"},
        {"Enemies[5]", "off the grid"},
        {"Enemies[6]", "off the grid"},
        {"Enemies[7]", "not an object"},
        {"Enemies[8]", "no Position"},
        {"Enemies[9]", "Tier is not a whole number"},
        {"Enemies[10]", "templates/broken cannot be loaded"},
        {"Mines[0]", "ResourceType 6"},
        {"Mines[1]", "CardNeededType 12345"},
        {"Mines[2]", "CardOpened[1] 7"},
        {"Buildings[0]", "ChestType -1"},
    };
    const std::vector<std::string>& errors = _app.GetLog().GetErrors();
    // The loop below looks only for the 16 expected elements; this comparison catches a line about
    // anything else, such as one of the good elements.
    EXPECT_EQ(errors.size(), std::size(expected));
    for (const Expected& e : expected) {
        int lines = 0;
        for (const std::string& line : errors) {
            // The name is matched together with its brackets and the words after it, so Enemies[1]
            // does not also match the line about Enemies[10].
            if (line.find(fmt::format(" {} is skipped", e.element)) == std::string::npos) continue;
            ++lines;
            EXPECT_NE(line.find("content/levels/test.json"), std::string::npos) << line;
            EXPECT_NE(line.find(e.problem), std::string::npos) << line;
        }
        // Zero means that a fault was missed, two that it was reported twice.
        EXPECT_EQ(lines, 1) << e.element;
    }
    // The wall, the zombie, the head office, one closed factory and one border.
    EXPECT_EQ(CountObjects(level), 5u);
    EXPECT_NE(level.GetHeadOffice(), nullptr);
    EXPECT_EQ(level.GetBorders().size(), 1u);
}

TEST_F(LevelLoadingTests, AFileWithoutAHeadOfficeOrAListSaysSoAndLoadsTheRest) {
    WriteContent("levels/test.json", R"({"Environments": [], "Mines": [], "Buildings": [],
        "Enemies": [{"Guid": "zombie", "Position": {"x": 0, "y": 0, "z": 4}, "Tier": 1, "RewardType": 0, "ChestType": 0}]})");
    Start();
    // LoadLevel throws when there is no level, so getting past it already shows that a missing
    // head office does not stop the load.
    Level& level = LoadLevel();
    EXPECT_EQ(CountObjects(level), 1u);
    EXPECT_EQ(level.GetHeadOffice(), nullptr);
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(_app.GetLog().Contains("[Level] - content/levels/test.json: the level has no head office"));
}

TEST_F(LevelLoadingTests, AContentThatIsMissingOrNoJsonLeavesTheLevelAsItsTemplateMadeIt) {
    // Cut off in the middle of a list, so parsing fails and no element can be read.
    WriteContent("levels/test.json", R"({"Environments": [)");
    levelsList.levels.emplace_back("templates/level-without-content");
    Start();
    Level& broken = LoadLevel();
    EXPECT_EQ(CountObjects(broken), 0u);
    EXPECT_TRUE(_app.GetLog().Contains("content/levels/test.json: the level content is not JSON"));

    // The first level has to go before the next is loaded. Progress then moves to index 1, the
    // level without content added above, and the next task picks that one.
    Get<LevelLoader>().Unload();
    Get<LevelProgress>().LoadLevel(1);
    Engine::Task<Engine::Ref<Level>> task = Get<LevelLoader>().InitializeTask();
    // Two frames are far less than half a second, so a finished task shows that the wait for
    // registering was left out.
    _app.RunFrames(2);
    EXPECT_TRUE(task.IsDone()) << "nothing to wait for";
    EXPECT_TRUE(_app.GetLog().Contains("[Level] - The level content config is missing."));
    // The log is kept across both loads: one line for the broken file and one for the missing
    // content.
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 2);
}

TEST_F(LevelLoadingTests, UnloadingTakesTheLevelAndEverythingOnIt) {
    WriteContent("levels/test.json", R"({"Environments": [], "Enemies": [], "Mines": [], "Buildings": [],
        "HeadOffice": {"Guid": "head-office", "Position": {"x": 0, "y": 0, "z": 1}}})");
    Start();
    // The Refs turn empty when their objects are destroyed, so they can be tested after the
    // unloading, when plain pointers would dangle.
    Engine::Ref<Level> level(&LoadLevel());
    // The cells come into being here; without the grid there would be no cell to watch.
    Get<LevelGrid>().Initialize();
    Engine::Ref<LevelCell> cell(&Cell(0, 0));
    Engine::Ref<HeadOffice> headOffice(level->GetHeadOffice());
    Get<LevelLoader>().Unload();
    // Destruction is completed at the end of a frame, so one has to pass before the Refs are
    // checked.
    _app.RunFrames(1);
    EXPECT_FALSE(level);
    EXPECT_FALSE(cell);
    EXPECT_FALSE(headOffice);
    EXPECT_EQ(Get<LevelReference>().GetValue(), nullptr);
    Get<LevelLoader>().Unload();  // nothing left to take
}

// A level's template may hold its borders and its exit itself; they register once the level is the current one.
TEST_F(LevelLoadingTests, TheBordersAndTheExitOfTheLevelsTemplateRegisterInIt) {
    // The component names no LevelContent, so the border and the exit can come only from the
    // template's own children, which include the two building templates.
    WriteContent("templates/level-with-buildings.json", fmt::format(R"({{"name": "Level",
        "components": [{{"type": "Level", "_downEdge": "DownEdge", "_upEdge": "UpEdge", "_gridParent": "Grid"}}],
        "children": [{{"name": "DownEdge"}}, {{"name": "UpEdge", "position": [0, 0, {}]}},
                     {{"name": "Grid", "children": [
                         {{"name": "Border", "include": "templates/closed-border", "position": [0, 0, 7]}},
                         {{"name": "Exit", "include": "templates/exit", "position": [0, 0, 8.5]}}]}}]}})",
                                                                    UpEdge));
    // Replaces the list instead of adding to it, which makes this level the first one and so the
    // one loaded without stored progress.
    levelsList.levels = {TemplateRef("templates/level-with-buildings")};
    Start();
    Level& level = LoadLevel();
    _app.RunFrames(1);  // without content there is nothing to wait for; the game waits a frame before the grid
    ASSERT_EQ(level.GetBorders().size(), 1u);
    // The name given beside the include wins over the "Object" of the included template.
    EXPECT_EQ(level.GetBorders()[0]->GetName(), "Border");
    ASSERT_NE(level.GetLevelFinish(), nullptr);
    EXPECT_EQ(level.GetLevelFinish()->GetName(), "Exit");
}

TEST_F(LevelLoadingTests, OnlyBordersStandingHoldBackWhatLiesAtOrAboveTheLowest) {
    Start();
    MakeLevelWithGrid();
    Level& level = *Get<LevelReference>().GetValue();
    EXPECT_TRUE(level.IsBelowBorder({0, 0, 100})) << "no border, nothing held back";
    // The higher border is placed first, so a level that took the first registered border as its
    // limit would fail the checks below.
    Engine::SceneObject& high = Place("templates/closed-border", {0, 0, 8});
    Engine::SceneObject& low = Place("templates/closed-border", {0, 0, 5});
    _app.RunFrames(1);
    EXPECT_TRUE(level.IsBelowBorder({0, 0, 4.5f}));
    // A point at the border's own height counts as held back: with the lowest border at 5, 4.5 is
    // below it and 5 is not.
    EXPECT_FALSE(level.IsBelowBorder({0, 0, 5}));
    // With the lower border gone the limit must move up from 5 to 8, so 7.5 is free now and 8 is
    // not.
    low.Destroy();
    _app.RunFrames(1);
    ASSERT_EQ(level.GetBorders().size(), 1u);
    EXPECT_EQ(level.GetBorders()[0].Get(), &high);
    EXPECT_TRUE(level.IsBelowBorder({0, 0, 7.5f}));
    EXPECT_FALSE(level.IsBelowBorder({0, 0, 8}));
}

TEST_F(LevelLoadingTests, FactoriesStrictlyBelowMustAllWorkAndAreNumberedFromTheLowestInRegistrationOrder) {
    Start();
    MakeLevelWithGrid();
    Level& level = *Get<LevelReference>().GetValue();
    // The lowest factory is placed last, so the order of placing differs from the order by height
    // that the numbering has to follow.
    Engine::SceneObject& working = Place("templates/factory", {2.5f, 0, 4.5f});
    Engine::SceneObject& closed = Place("templates/closed-factory", {-2.5f, 0, 4.5f});
    Engine::SceneObject& low = Place("templates/factory", {2.5f, 0, 0.5f});
    _app.RunFrames(1);
    ASSERT_EQ(level.GetMines().size(), 3u);

    EXPECT_TRUE(level.MinesIsActive({0, 0, 4.5f})) << "a factory at the same height does not count";
    // Seen from 5, the closed factory at 4.5 lies below and is not active, so the answer is no
    // although the other two work.
    EXPECT_FALSE(level.MinesIsActive({0, 0, 5}));
    // Nothing lies strictly below the lowest factory, and with none to ask the answer is yes.
    EXPECT_TRUE(level.MinesIsActive({0, 0, 0.5f}));

    // Height comes first, so `low` at 0.5 gets 0. The two at 4.5 tie and keep the order in which
    // they registered: `working` 1, `closed` 2.
    level.NumberMines();
    EXPECT_EQ(low.GetComponent<Mine>()->GetNumberOnLevel(), 0);
    EXPECT_EQ(working.GetComponent<Mine>()->GetNumberOnLevel(), 1);
    EXPECT_EQ(closed.GetComponent<Mine>()->GetNumberOnLevel(), 2);

    // A destroyed factory leaves the level's list, so it no longer holds back what lies above it.
    closed.Destroy();
    _app.RunFrames(1);
    EXPECT_EQ(level.GetMines().size(), 2u);
    EXPECT_TRUE(level.MinesIsActive({0, 0, 5}));
}

// The shipped levels read whole: every element of every list, with no line about any of them.
TEST(ShippedLevelContentTests, EveryShippedLevelFileReadsWithoutAnError) {
    ::Testing::TestApplication application(FindGameContent());
    std::filesystem::path levels = application.Get().GetContentFolder() / "levels";
    // Asserted before the loop, because iterating over a folder that is not there would throw
    // instead of naming the path.
    ASSERT_TRUE(std::filesystem::is_directory(levels)) << levels;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        std::string path = "levels/" + entry.path().filename().string();
        nlohmann::json json = Engine::ContentFile::ReadJson(path);
        // Made anew for each file, so the counts below cannot include elements of the file before.
        LevelContent content;
        ASSERT_TRUE(LevelContent::TryRead(json, path, content)) << path;
        // An element dropped while reading would leave the list shorter than the one in the JSON,
        // so comparing sizes finds it even when the read as a whole succeeds.
        EXPECT_EQ(content.Environments.size(), json["Environments"].size()) << path;
        EXPECT_EQ(content.Enemies.size(), json["Enemies"].size()) << path;
        EXPECT_EQ(content.Mines.size(), json["Mines"].size()) << path;
        EXPECT_EQ(content.Buildings.size(), json["Buildings"].size()) << path;
        EXPECT_TRUE(content.HeadOffice.has_value()) << path;
        ++files;
    }
    // Keeps the test from passing on an empty folder. Each entry of the folder counts, so the
    // number has to change when a level file is added or removed.
    EXPECT_EQ(files, 10);
    for (const std::string& line : application.GetLog().GetErrors()) ADD_FAILURE() << line;
}

}  // namespace

}  // namespace Gameplay::Testing
