/*
 * Checks the level grid: how it is built, how objects are registered on its cells, and how it
 * answers questions about neighbours, directions, nearest matches and free cells. Objects that
 * should occupy cells from the start are placed before `BuildGrid`, since building is what
 * registers those standing there. World x runs from -4 to 4 over columns 0 to 8 and z equals the
 * row, so an object at x -1, z 4 stands on cell (3, 4). Cells and the objects on them point at
 * each other, but some operations change only one side, and several tests pin down which.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/level/LevelFixture.h"

namespace Gameplay::Testing {

namespace {

using Utilities::SideType;

class LevelGridTests : public LevelFixture {
protected:
    void SetUp() override { Start(); }
    // Runs after every test, so a reported error fails a test whose own expectations all held.
    void TearDown() override { ExpectNoErrors(); }

    LevelGrid& Grid() { return Get<LevelGrid>(); }
};

constexpr ObjectType Targets[] = {ObjectType::CombatTarget};
// `None` is the type an empty cell reports, so a search with this list finds free cells.
constexpr ObjectType Nothing[] = {ObjectType::None};

TEST_F(LevelGridTests, BuildsNineColumnsOfCellsBetweenTheEdgesColumnByColumnUnderTheGridParent) {
    Level& level = MakeLevelWithGrid();
    LevelGrid& grid = Grid();
    ASSERT_EQ(grid.GetRows(), 10);
    const std::vector<LevelCell*>& cells = grid.GetCellList();
    // Nine columns of ten rows. The list index is column * 10 + row: index 10 is (1, 0) and index
    // 89 is (8, 9). Searches that break ties by list order depend on this.
    ASSERT_EQ(cells.size(), 90u);
    EXPECT_EQ(cells[0]->GetCoordinate(), glm::ivec2(0, 0));
    EXPECT_EQ(cells[1]->GetCoordinate(), glm::ivec2(0, 1));
    EXPECT_EQ(cells[10]->GetCoordinate(), glm::ivec2(1, 0));
    EXPECT_EQ(cells[89]->GetCoordinate(), glm::ivec2(8, 9));
    for (LevelCell* cell : cells) {
        glm::ivec2 at = cell->GetCoordinate();
        // Subtracting 4 centres the nine columns on x = 0: column 0 lies at -4 and column 8 at 4.
        EXPECT_EQ(cell->GetTransform().GetPosition(), glm::vec3(at.x - 4, 0, at.y));
        EXPECT_EQ(cell->GetObject().GetParent(), &level.GetGridParent().GetObject());
        EXPECT_EQ(cell->GetType(), ObjectType::None);
        EXPECT_EQ(&grid.GetLevelCellByCoordinate(at), cell);
    }
    // The columns end at 8, so 9 is the first one outside; the lookup throws and does not answer
    // null.
    EXPECT_THROW((void)grid.GetLevelCellByCoordinate({9, 0}), Engine::ArgumentOutOfRangeError);
}

TEST_F(LevelGridTests, EveryObjectStandingOverTheCellsIsRegisteredOnEachCellItCoversWithoutBeingMoved) {
    MakeLevel();
    Engine::SceneObject& zombie = Place("templates/zombie", {2, 0, 3});
    // At x -3.5 the centre lies midway between column 0 (-4) and column 1 (-3), so the wall covers
    // both cells of row 6.
    Engine::SceneObject& wall = Place("templates/wall", {-3.5f, 0, 6});
    BuildGrid();

    EXPECT_EQ(Cell(6, 3).GetEntityObject(), &zombie);
    EXPECT_EQ(Cell(6, 3).GetType(), ObjectType::CombatTarget);
    EXPECT_EQ(zombie.GetComponent<Entity>()->GetLevelCell(), &Cell(6, 3));
    EXPECT_EQ(Coordinates(Grid().GetCellsWhereObjectIsLocated(&wall)), (std::vector<glm::ivec2>{{0, 6}, {1, 6}}));
    EXPECT_EQ(wall.GetTransform().GetPosition(), glm::vec3(-3.5f, 0, 6));
    // Being registered on a cell does not make the object its child; the wall keeps the parent it
    // had.
    EXPECT_NE(wall.GetParent(), &Cell(0, 6).GetObject());
    // Called with no object, it answers the empty cells.
    EXPECT_EQ(Grid().GetCellsWhereObjectIsLocated(nullptr).size(), 87u);
}

TEST_F(LevelGridTests, ANeighbourOutsideTheGridOrInNoDirectionIsRefusedWithTheGivenCell) {
    MakeLevelWithGrid();
    // `to` is the expected output even when `found` is false: a refused step hands back the cell
    // it started from.
    struct Case {
        glm::ivec2 from;
        SideType side;
        bool found;
        glm::ivec2 to;
    };
    // A diagonal is refused as soon as one axis leaves the grid: from (3, 9) up-left, column 2
    // exists but row 10 does not. From the corner (0, 9) down-right both axes stay inside, so (1,
    // 8) is found.
    const Case cases[] = {
        {{4, 4}, SideType::Up, true, {4, 5}},        {{4, 4}, SideType::Right, true, {5, 4}},
        {{4, 4}, SideType::Down, true, {4, 3}},      {{4, 4}, SideType::Left, true, {3, 4}},
        {{4, 4}, SideType::UpRight, true, {5, 5}},   {{4, 4}, SideType::DownRight, true, {5, 3}},
        {{4, 4}, SideType::DownLeft, true, {3, 3}},  {{4, 4}, SideType::UpLeft, true, {3, 5}},
        {{4, 4}, SideType::Center, false, {4, 4}},   {{8, 4}, SideType::Right, false, {8, 4}},
        {{8, 4}, SideType::UpRight, false, {8, 4}},  {{8, 4}, SideType::DownRight, false, {8, 4}},
        {{3, 9}, SideType::Up, false, {3, 9}},       {{3, 9}, SideType::UpLeft, false, {3, 9}},
        {{0, 0}, SideType::Down, false, {0, 0}},     {{0, 0}, SideType::Left, false, {0, 0}},
        {{0, 0}, SideType::DownLeft, false, {0, 0}}, {{0, 9}, SideType::DownRight, true, {1, 8}},
    };
    for (const Case& c : cases) {
        // Starts null, so a cell found in it afterwards was written by the call.
        LevelCell* out = nullptr;
        LevelCell& from = Cell(c.from.x, c.from.y);
        EXPECT_EQ(Grid().TryToGetNeighboringCell(c.side, &from, out), c.found)
            << "from (" << c.from.x << ", " << c.from.y << ") toward " << static_cast<int>(c.side);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->GetCoordinate(), c.to);
    }
    // Starts on a real cell for the opposite reason: with no cell to start from, the output must
    // be overwritten with null.
    LevelCell* out = &Cell(1, 1);
    EXPECT_FALSE(Grid().TryToGetNeighboringCell(SideType::Up, nullptr, out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(LevelGridTests, TheCellsAroundGoClockwiseFromUpAndOnlyThoseThatExist) {
    MakeLevelWithGrid();
    // With true only the four straight directions count. With false the diagonals join in their
    // clockwise place, so (1, 1) comes between (0, 1) and (1, 0).
    EXPECT_EQ(Coordinates(Grid().GetCellsAround(Cell(0, 0), true)), (std::vector<glm::ivec2>{{0, 1}, {1, 0}}));
    EXPECT_EQ(Coordinates(Grid().GetCellsAround(Cell(0, 0), false)), (std::vector<glm::ivec2>{{0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(Coordinates(Grid().GetCellsAround(Cell(4, 4), false)),
              (std::vector<glm::ivec2>{{4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}, {3, 3}, {3, 4}, {3, 5}}));
}

TEST_F(LevelGridTests, TheDirectionBetweenCellsLetsTheRowWinInItsBasicForm) {
    MakeLevelWithGrid();
    struct Case {
        glm::ivec2 delta;
        SideType full;
        SideType basic;
    };
    // Only the signs of the differences matter, not their sizes. For {3, -1} the full answer is
    // down-right, and the basic one is down although the column differs by more than the row. The
    // basic form gives left or right only when the rows are equal.
    const Case cases[] = {
        {{-1, -1}, SideType::DownLeft, SideType::Down}, {{0, -2}, SideType::Down, SideType::Down},
        {{3, -1}, SideType::DownRight, SideType::Down}, {{-2, 0}, SideType::Left, SideType::Left},
        {{0, 0}, SideType::Center, SideType::Center},   {{1, 0}, SideType::Right, SideType::Right},
        {{-1, 1}, SideType::UpLeft, SideType::Up},      {{0, 4}, SideType::Up, SideType::Up},
        {{2, 3}, SideType::UpRight, SideType::Up},
    };
    LevelCell& from = Cell(4, 4);
    for (const Case& c : cases) {
        // Starting from (4, 4), every delta in the table stays within the 9 by 10 grid.
        LevelCell& to = Cell(4 + c.delta.x, 4 + c.delta.y);
        EXPECT_EQ(LevelGrid::GetPositionOfSecondCellRelativeToFirst(from, to, false), c.full)
            << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(LevelGrid::GetPositionOfSecondCellRelativeToFirst(from, to, true), c.basic)
            << c.delta.x << ", " << c.delta.y;
    }
}

TEST_F(LevelGridTests, TheNearestCellOfAKindBreaksTiesInListOrderAndNeverLiesAtOrAboveTheLowestBorder) {
    MakeLevel();
    Place("templates/zombie", {-1, 0, 4});  // (3, 4)
    Place("templates/zombie", {1, 0, 4});   // (5, 4)
    Place("templates/zombie", {0, 0, 8});   // (4, 8), above the border
    Place("templates/closed-border", {0, 0, 7});
    _app.RunFrames(1);
    BuildGrid();

    LevelCell* out = nullptr;
    // (3, 4) and (5, 4) are both one column away. The list runs column by column, so column 3
    // comes first and wins.
    ASSERT_TRUE(Grid().TryToGetNearestCellWithTypes(&Cell(4, 4), Targets, out));
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(3, 4));
    // The cell asked from counts only when told to.
    ASSERT_TRUE(Grid().TryToGetNearestCellWithTypes(&Cell(5, 4), Targets, out));
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(3, 4));
    ASSERT_TRUE(Grid().TryToGetNearestCellWithTypes(&Cell(5, 4), Targets, out, true));
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(5, 4));
    // The border's own row and what lies beyond it are out of reach, even for the only match.
    ASSERT_TRUE(Grid().TryToGetNearestCellWithTypes(&Cell(4, 9), Targets, out));
    // The zombie on (4, 8) is only one row from the start, yet it is passed over because the
    // border stands in row 7.
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(3, 4));
    // Takes both reachable zombies off the grid, so no match is left below the border.
    Cell(3, 4).ClearCell();
    Cell(5, 4).ClearCell();
    out = &Cell(0, 0);
    EXPECT_FALSE(Grid().TryToGetNearestCellWithTypes(&Cell(4, 8), Targets, out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(LevelGridTests, TheSerpentineWalkClimbsARowAtEachEdgeAndPassesOverAllButBuildings) {
    MakeLevel();
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) Place("templates/zombie", {x, 0, 0});  // (4..8, 0)
    Place("templates/unit", {4, 0, 1});                                                   // (8, 1)
    Place("templates/unit", {3, 0, 1});                                                   // (7, 1)
    BuildGrid();

    LevelCell* out = nullptr;
    ASSERT_TRUE(Grid().TryToGetNextFreeCellInSnake(&Cell(6, 3), out));
    EXPECT_EQ(out, &Cell(6, 3)) << "an empty start is its own answer";
    // Row 0 is walked to the right: columns 4 to 8 are taken. At the edge the walk climbs to row 1
    // and turns left, past the units on (8, 1) and (7, 1), to the empty (6, 1).
    ASSERT_TRUE(Grid().TryToGetNextFreeCellInSnake(&Cell(4, 0), out));
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(6, 1));

    // A cell taken by something on its way is passed over as if occupied.
    Grid().Reserve(Cell(6, 1));
    ASSERT_TRUE(Grid().TryToGetNextFreeCellInSnake(&Cell(4, 0), out));
    EXPECT_EQ(out->GetCoordinate(), glm::ivec2(5, 1));
    Grid().Release(Cell(6, 1));
}

TEST_F(LevelGridTests, TheSerpentineWalkEndsAtABuildingOrAboveTheTopRowWithTheStartCell) {
    MakeLevel();
    for (float x : {0.0f, 1.0f, 2.0f}) Place("templates/zombie", {x, 0, 0});  // (4..6, 0)
    Place("templates/exit", {3, 0, 0.5f});                                    // (6..8, 0..1), a Building
    // Fills the whole top row, so a walk that starts there finds no free cell in it.
    for (int x = 0; x < 9; ++x) Place("templates/unit", {static_cast<float>(x - 4), 0, 9});
    BuildGrid();

    LevelCell* out = nullptr;
    // Zombies are stepped over, but the exit lies across the way to the right edge and ends the
    // walk. A failed walk gives the start cell back and not null.
    EXPECT_FALSE(Grid().TryToGetNextFreeCellInSnake(&Cell(4, 0), out));
    EXPECT_EQ(out, &Cell(4, 0)) << "the empty cells beyond the building are not reached";
    // Row 9 is walked to the left, so (0, 9) is already its end, and the climb would lead to row
    // 10, which does not exist.
    EXPECT_FALSE(Grid().TryToGetNextFreeCellInSnake(&Cell(0, 9), out));
    EXPECT_EQ(out, &Cell(0, 9));
    EXPECT_FALSE(Grid().TryToGetNextFreeCellInSnake(nullptr, out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(LevelGridTests, TheHeadOfficeTakesTheGivenCellsAndTheRowAboveButNothingAboveTheTop) {
    MakeLevelWithGrid();
    std::vector<LevelCell*> row{&Cell(3, 4), &Cell(4, 4), &Cell(5, 4)};
    // The given cells come first in their own order, followed by the cell above each: (3, 4) adds
    // (3, 5).
    EXPECT_EQ(Coordinates(Grid().GetCellsForHeadOffice(row)),
              (std::vector<glm::ivec2>{{3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}));
    std::vector<LevelCell*> top{&Cell(0, 9), &Cell(1, 9)};
    // The row above would be row 10, so nothing is added and nothing is thrown.
    EXPECT_EQ(Coordinates(Grid().GetCellsForHeadOffice(top)), (std::vector<glm::ivec2>{{0, 9}, {1, 9}}));
}

TEST_F(LevelGridTests, PlacingMovesOntoTheCellAtOnceOrByAGlideThatAnInstantPlacementStops) {
    MakeLevel();
    Engine::SceneObject& unit = Place("templates/unit", {-4, 0, 0});
    BuildGrid();

    // The first flag asks for placement on the cell and the second for doing it at once. A glide
    // changes the parent immediately, while the position follows over the next frames.
    Cell(5, 2).PlaceObject(&unit, true, false);
    EXPECT_EQ(unit.GetParent(), &Cell(5, 2).GetObject());
    EXPECT_EQ(unit.GetTransform().GetPosition(), glm::vec3(-4, 0, 0)) << "the glide has not begun";
    _app.RunFrames(10);
    EXPECT_EQ(unit.GetTransform().GetPosition(), glm::vec3(1, 0, 2));

    // Sent gliding away, then put down elsewhere at once: it stays where it was put.
    Cell(8, 8).PlaceObject(&unit, true, false);
    // The glide toward (8, 8) is still pending here. Unless this call ended it, the ten frames
    // below would carry the unit away from (2, 2).
    Cell(2, 2).PlaceObject(&unit, true, true);
    EXPECT_EQ(unit.GetTransform().GetPosition(), glm::vec3(-2, 0, 2));
    _app.RunFrames(10);
    EXPECT_EQ(unit.GetTransform().GetPosition(), glm::vec3(-2, 0, 2));
    EXPECT_EQ(unit.GetComponent<Entity>()->GetLevelCell(), &Cell(2, 2));

    // Registered without placement, it stays where it is.
    Cell(7, 7).PlaceObject(&unit, false, false);
    // Parent and registered cell now differ: the unit is still a child of (2, 2) while its entity
    // names (7, 7). Code must not derive one from the other.
    EXPECT_EQ(unit.GetParent(), &Cell(2, 2).GetObject());
    EXPECT_EQ(unit.GetComponent<Entity>()->GetLevelCell(), &Cell(7, 7));
}

TEST_F(LevelGridTests, EmptyingACellLeavesTheFormerOccupantsOwnCellAsItWas) {
    MakeLevel();
    Engine::SceneObject& unit = Place("templates/unit", {0, 0, 2});
    BuildGrid();
    Cell(4, 2).ClearCell();
    EXPECT_EQ(Cell(4, 2).GetEntity(), nullptr);
    EXPECT_EQ(Cell(4, 2).GetType(), ObjectType::None);
    // `ClearCell` changes only the cell's side, so an entity's `GetLevelCell` is no proof that the
    // cell still holds it. The search below goes by what the cells record and finds none.
    EXPECT_EQ(unit.GetComponent<Entity>()->GetLevelCell(), &Cell(4, 2));
    EXPECT_EQ(Grid().GetCellsWhereObjectIsLocated(&unit).size(), 0u);
}

TEST_F(LevelGridTests, NeighboursOfAKindAreListedUpRightDownLeft) {
    MakeLevel();
    Place("templates/zombie", {-1, 0, 4});  // Left of (4, 4)
    Place("templates/zombie", {0, 0, 5});   // Up
    Place("templates/unit", {1, 0, 4});     // Right, of another kind
    BuildGrid();
    // The order follows the directions and not the placement: the left zombie was placed first but
    // is listed after the upper one.
    EXPECT_EQ(Coordinates(Grid().GetNeighboringCellsWithTypes(Cell(4, 4), Targets)),
              (std::vector<glm::ivec2>{{4, 5}, {3, 4}}));
    EXPECT_TRUE(Grid().ThereAreNeighboringCellWithTypes(Cell(4, 4), Targets));
    EXPECT_FALSE(Grid().ThereAreNeighboringCellWithTypes(Cell(8, 0), Targets));
    // The cells above, to the right and to the left are taken, which leaves only (4, 3) below.
    EXPECT_EQ(Coordinates(Grid().GetNeighboringCellsWithTypes(Cell(4, 4), Nothing)), (std::vector<glm::ivec2>{{4, 3}}));
}

TEST_F(LevelGridTests, TheSpawnCellIsFoundUnderTheSpawnPointWhenFirstAskedFor) {
    MakeLevelWithGrid();
    // The null answer must not be kept as final: the same question succeeds below once a head
    // office stands there, without building the grid again.
    EXPECT_EQ(Grid().GetSpawnPoint(), nullptr) << "a level without a head office has no spawn cell";
    Place("templates/head-office", {0, 0, 1});
    _app.RunFrames(1);
    EXPECT_EQ(Grid().GetSpawnPoint(), &Cell(4, 1));
}

TEST_F(LevelGridTests, AmplifiersGoBackToOne) {
    MakeLevelWithGrid();
    // One factor above 1 and one below, the second on the last cell of the list, so a reset that
    // only lowered values or stopped early would show.
    Cell(2, 3).SetAmplifiers(2.5f);
    Cell(8, 9).SetAmplifiers(0.5f);
    Grid().ClearAmplifiers();
    for (LevelCell* cell : Grid().GetCellList()) EXPECT_EQ(cell->GetAmplifiers(), 1.0f);
}

TEST_F(LevelGridTests, OnceItsLevelIsGoneTheGridAnswersNoCells) {
    Level& level = MakeLevelWithGrid();
    // The grid service outlives its level. Once the level is destroyed the grid must answer with
    // nothing, because its cells stood under that level.
    level.GetObject().Destroy();
    _app.RunFrames(1);
    EXPECT_TRUE(Grid().GetCellList().empty());
    EXPECT_EQ(Grid().TryGetCell({0, 0}), nullptr);
    EXPECT_EQ(Grid().GetSpawnPoint(), nullptr);
}

TEST_F(LevelGridTests, WithoutALevelOrACellTemplateBuildingTheGridSaysWhatIsMissing) {
    // No level exists yet, so this is the first thing found missing. The level created below gets
    // past this check and brings the build to the template.
    EXPECT_THROW(Grid().Initialize(), Engine::InvalidOperationError);
    inputSettings.LevelCellTemplate = {};
    auto source = TemplateRef("templates/level-without-content").LoadNow();
    (void)Get<Engine::Factory<Level, LevelParams>>().Create(LevelParams{source});
    // Caught by hand because the message has to name the missing setting, which `EXPECT_THROW`
    // does not look at. An error of another type escapes and fails the test.
    try {
        BuildGrid();
        // Without this line a build that threw nothing would pass the test silently.
        ADD_FAILURE() << "a grid was built without a cell template";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("LevelCellTemplate"), std::string::npos) << error.what();
    }
    // A failed build must leave no cells behind for later queries to find.
    EXPECT_TRUE(Grid().GetCellList().empty());
}

}  // namespace

}  // namespace Gameplay::Testing
