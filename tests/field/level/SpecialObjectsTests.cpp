/*
 * Drives a head office through registration, transfers and auto-transfers, checking which cells it
 * covers, where the spawn cell lies and what becomes of objects in the way. The fixture places the
 * office and runs a frame; a test then places whatever else it needs and builds the grid itself,
 * so those objects are already standing when the grid is made. Cells follow from world positions
 * as column = x + 4 and row = z. The last test turns to the factory for closed mines and how it
 * fails on an unsuitable template.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/ITransferable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/ClosedMine.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/level/LevelFixture.h"
#include "field/level/SpawnPoint.h"

namespace Gameplay::Testing {

namespace {

// Something the head office carries: it notes, when transferred, its name and the spawn cell it then finds.
class TransferProbe final : public Engine::Component, public ITransferable {
public:
    TransferProbe(std::vector<std::string>& calls, LevelGrid& grid) : _calls(calls), _grid(grid) {}

    // Reading the spawn cell inside the call exposes the order of steps: an office that reseated
    // its children before moving the spawn cell would leave the old coordinate, 4,1, in the note.
    // With no spawn cell the note reads -1,-1.
    void Transfer() override {
        LevelCell* spawn = _grid.GetSpawnPoint();
        glm::ivec2 at = spawn ? spawn->GetCoordinate() : glm::ivec2(-1);
        _calls.push_back(GetObject().GetName() + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
    }

private:
    std::vector<std::string>& _calls;
    LevelGrid& _grid;
};

class SpecialObjectsTests : public LevelFixture {
protected:
    void SetUp() override {
        Start();
        MakeLevel();
        _headOffice = &Place("templates/head-office", {0, 0, 1});  // columns 2 to 6, rows 1 and 2
        _app.RunFrames(1);
    }

    [[nodiscard]] HeadOffice& GetHeadOffice() { return *_headOffice->GetComponent<HeadOffice>(); }
    [[nodiscard]] std::vector<glm::ivec2> HeadOfficeCells() {
        return Coordinates(Get<LevelGrid>().GetCellsWhereObjectIsLocated(_headOffice));
    }
    [[nodiscard]] std::vector<LevelCell*> Row(int first, int last, int y) {
        std::vector<LevelCell*> cells;
        for (int x = first; x <= last; ++x) cells.push_back(&Cell(x, y));
        return cells;
    }

    Engine::SceneObject* _headOffice = nullptr;
};

TEST_F(SpecialObjectsTests, TheHeadOfficeRegistersItselfAndItsSpawnPointOnTheCellsItCovers) {
    BuildGrid();
    Level& level = *Get<LevelReference>().GetValue();
    EXPECT_EQ(level.GetHeadOffice(), &GetHeadOffice());
    ASSERT_NE(level.GetSpawnPoint(), nullptr);
    // The comparison heeds order: cells run column by column, lower row first. Five columns by two
    // rows give ten cells, and the spawn cell (4, 1) is the middle of the lower row.
    EXPECT_EQ(HeadOfficeCells(), (std::vector<glm::ivec2>{
                                     {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}, {6, 1}, {6, 2}}));
    EXPECT_EQ(Get<LevelGrid>().GetSpawnPoint(), &Cell(4, 1));
    ExpectNoErrors();
}

TEST_F(SpecialObjectsTests, ATransferTakesTheRowAndTheOneAboveMovesTheSpawnCellThenReseatsWhatItCarries) {
    std::vector<std::string> calls;
    // Two children also fix the order of reseating, first created first, and catch a transfer that
    // stops after one.
    for (const char* name : {"First", "Second"}) {
        Engine::SceneObject& spawnPoint = _headOffice->GetComponentInChildren<SpawnPoint>()->GetObject();
        Engine::SceneObject& child = _headOffice->GetScene()->CreateObject(name, &spawnPoint);
        child.AddComponent<TransferProbe>(calls, Get<LevelGrid>());
    }
    Engine::SceneObject& unit = Place("templates/unit", {0, 0, 5});
    BuildGrid();

    // Row 4 alone is handed over; the office adds row 5 itself. The unit at x 0, z 5 stands on (4,
    // 5), in that added row, so it loses its cell to the office.
    GetHeadOffice().Transfer(Row(2, 6, 4), {0, 0, 4});
    EXPECT_EQ(_headOffice->GetTransform().GetPosition(), glm::vec3(0, 0, 4));
    EXPECT_EQ(HeadOfficeCells(), (std::vector<glm::ivec2>{
                                     {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 4}, {4, 5}, {5, 4}, {5, 5}, {6, 4}, {6, 5}}));
    EXPECT_EQ(Cell(4, 1).GetType(), ObjectType::None);
    EXPECT_EQ(Get<LevelGrid>().GetSpawnPoint(), &Cell(4, 4));
    EXPECT_EQ(calls, (std::vector<std::string>{"First at 4,4", "Second at 4,4"}));
    EXPECT_FALSE(unit.IsDestroyQueued()) << "what stood there stays in the scene, off its cell";
    ExpectNoErrors();
}

TEST_F(SpecialObjectsTests, AnAutoTransferClearsFiveCellsCentredUnderThePositionRepeatingTheEdgeCell) {
    Engine::Ref<Engine::SceneObject> zombie(&Place("templates/zombie", {-4, 0, 5}));  // (0, 5)
    Engine::Ref<Engine::SceneObject> crate(&Place("templates/crate", {-1, 0, 5}));    // (3, 5)
    Engine::Ref<Engine::SceneObject> spared(&Place("templates/zombie", {-2, 0, 6}));  // (2, 6), the row above
    Engine::Ref<Engine::SceneObject> beyond(&Place("templates/zombie", {0, 0, 5}));   // (4, 5)
    BuildGrid();

    // Five cells centred on column 1 would be columns -1 to 3. Column -1 does not exist and column
    // 0 is repeated for it, which leaves four distinct columns and, with the row above, eight
    // cells. The clearing covers row 5 alone, so the zombie on (2, 6) survives although the office
    // now covers its cell.
    GetHeadOffice().AutoTransfer({-3, 0, 5});  // over column 1
    _app.RunFrames(1);
    EXPECT_FALSE(zombie);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(spared);
    EXPECT_TRUE(beyond);
    EXPECT_EQ(HeadOfficeCells(),
              (std::vector<glm::ivec2>{{0, 5}, {0, 6}, {1, 5}, {1, 6}, {2, 5}, {2, 6}, {3, 5}, {3, 6}}));
    EXPECT_EQ(_headOffice->GetTransform().GetPosition(), glm::vec3(-3, 0, 5));
    EXPECT_EQ(Get<LevelGrid>().GetSpawnPoint(), &Cell(1, 5));
    ExpectNoErrors();
}

TEST_F(SpecialObjectsTests, AnAutoTransferOntoItsOwnUpperRowKeepsTheHeadOffice) {
    BuildGrid();
    Engine::Ref<Engine::SceneObject> headOffice(_headOffice);
    // Row 2 is already held by the office, so the clearing meets the very object being moved and
    // must pass over it. The frame gives a queued destroy time to take effect, and the ASSERT ends
    // the test before the raw _headOffice pointer could be used on a dead object.
    GetHeadOffice().AutoTransfer({0, 0, 2});
    _app.RunFrames(1);
    ASSERT_TRUE(headOffice);
    EXPECT_EQ(HeadOfficeCells(), (std::vector<glm::ivec2>{
                                     {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {5, 2}, {5, 3}, {6, 2}, {6, 3}}));
    EXPECT_EQ(Get<LevelReference>().GetValue()->GetHeadOffice(), &GetHeadOffice());
}

TEST_F(SpecialObjectsTests, AnAutoTransferOverNoCellMovesNothing) {
    BuildGrid();
    // At z 40 there is no cell to take, so the office must keep both its old position and its ten
    // cells rather than move partway.
    GetHeadOffice().AutoTransfer({0, 0, 40});
    EXPECT_EQ(_headOffice->GetTransform().GetPosition(), glm::vec3(0, 0, 1));
    EXPECT_EQ(HeadOfficeCells().size(), 10u);
}

TEST_F(SpecialObjectsTests, AFactoryGivenATemplateWithoutWhatItFillsSaysSoAndLeavesNothing) {
    BuildGrid();
    Level& level = *Get<LevelReference>().GetValue();
    // Compared again after a frame, by which time a copy queued for destruction when Create throws
    // would have left the parent.
    size_t before = level.GetGridParent().GetObject().GetChildren().size();
    auto zombie = TemplateRef("templates/zombie").LoadNow();
    ClosedMineParams params;
    params.Template = zombie;
    params.Position = {0, 0, 5};
    try {
        (void)Get<Engine::Factory<ClosedMine, ClosedMineParams>>().Create(params);
        ADD_FAILURE() << "a zombie was made into a closed factory";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("templates/zombie has no ClosedMine"), std::string::npos)
            << error.what();
    }
    _app.RunFrames(1);
    EXPECT_EQ(level.GetGridParent().GetObject().GetChildren().size(), before);
}

}  // namespace

}  // namespace Gameplay::Testing
