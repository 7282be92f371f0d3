// The cell highlights of a drag preview, on the game's own cell widget set and frame templates: which frames show
// where, what `Clear` takes back, the attack arrow, and the pools growing when a preview needs more frames.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../ui/world/WorldLayerFixture.h"

namespace Gameplay {
namespace {

using Utilities::SideType;

class LevelGridLightningControllerTests : public Testing::WorldLayerFixture {
protected:
    void SetUp() override {
        Start();
        Get<GameCanvasPlacementer>().Initialize();
    }

    // A row of cells from column 0, with their widget sets made.
    std::vector<LevelCell*> MakeRow(int row, int count) {
        std::vector<LevelCell*> cells;
        for (int column = 0; column < count; ++column) cells.push_back(&MakeCell(column, row));
        Settle();
        return cells;
    }

    // The names of the frames shown over `cell`: those standing where its widget set stands.
    [[nodiscard]] std::vector<std::string> FramesOver(const LevelCell& cell) const {
        glm::vec3 anchor = WidgetsOf(cell.GetObject())->GetTransform().GetPosition();
        std::vector<std::string> names;
        for (const Engine::SceneObject* frame : GetShownFrames()) {
            if (glm::distance(frame->GetTransform().GetPosition(), anchor) < 1e-3f) names.push_back(frame->GetName());
        }
        return names;
    }

    // The sides whose arrows show on the cell, in the template's order.
    [[nodiscard]] static std::vector<std::string> ArrowsShown(const LevelCell& cell) {
        std::vector<std::string> shown;
        for (const auto& child : WidgetsOf(cell.GetObject())->GetObject().GetChildren()) {
            if (child->GetName().starts_with("Arrow") && child->IsActiveSelf()) shown.push_back(child->GetName());
        }
        return shown;
    }

    LevelGridLightningController& controller() { return Get<LevelGridLightningController>(); }
};

TEST_F(LevelGridLightningControllerTests, EachKindFramesItsCellsWithItsOwnFrameOverTheCell) {
    std::vector<LevelCell*> cells = MakeRow(5, 4);
    controller().Movement(*cells[0]);
    controller().Merge({cells[1]});
    controller().Amplifier({cells[2]});
    controller().Attack(*cells[3], {}, SideType::Up, false);

    EXPECT_EQ(FramesOver(*cells[0]), std::vector<std::string>{"MovementFrame"});
    EXPECT_EQ(FramesOver(*cells[1]), std::vector<std::string>{"MergeFrame"});
    EXPECT_EQ(FramesOver(*cells[2]), std::vector<std::string>{"AmplifierFrame"});
    EXPECT_EQ(FramesOver(*cells[3]), std::vector<std::string>{"MovementFrame"});
    EXPECT_EQ(GetShownFrames().size(), 4u);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(LevelGridLightningControllerTests, ACellColouredTwiceShowsOneFrameOfTheLastKindAndClearTakesItBack) {
    std::vector<LevelCell*> cells = MakeRow(5, 2);
    controller().Movement(*cells[0]);
    controller().Merge({cells[0], cells[1]});

    EXPECT_EQ(FramesOver(*cells[0]), std::vector<std::string>{"MergeFrame"});
    EXPECT_EQ(FramesOver(*cells[1]), std::vector<std::string>{"MergeFrame"});
    EXPECT_EQ(GetShownFrames().size(), 2u);

    controller().Clear();
    EXPECT_TRUE(GetShownFrames().empty());
    // Nothing is left to clear, and a cell coloured after it is not cleared by what came before.
    controller().Clear();
    controller().Movement(*cells[1]);
    EXPECT_EQ(FramesOver(*cells[1]), std::vector<std::string>{"MovementFrame"});
}

TEST_F(LevelGridLightningControllerTests, AttackFramesTheCentreAsAMoveAndTheTargetsAsAttackedWithTheArrowAsked) {
    struct Case {
        SideType side;
        bool needShowArrow;
        std::vector<std::string> arrows;
    };
    const std::vector<Case> cases = {
        {SideType::Up, false, {}},
        {SideType::Up, true, {"ArrowUp"}},
        {SideType::Left, true, {"ArrowLeft"}},
        // The cell's widget set has no arrow for a corner.
        {SideType::UpLeft, true, {}},
    };
    std::vector<LevelCell*> cells = MakeRow(5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << ", arrow " << c.needShowArrow);
        controller().Attack(*cells[1], {cells[0], cells[2]}, c.side, c.needShowArrow);
        EXPECT_EQ(FramesOver(*cells[1]), std::vector<std::string>{"MovementFrame"});
        EXPECT_EQ(FramesOver(*cells[0]), std::vector<std::string>{"AttackFrame"});
        EXPECT_EQ(FramesOver(*cells[2]), std::vector<std::string>{"AttackFrame"});
        EXPECT_EQ(ArrowsShown(*cells[1]), c.arrows);
        EXPECT_TRUE(ArrowsShown(*cells[0]).empty());
        controller().Clear();
        EXPECT_TRUE(ArrowsShown(*cells[1]).empty());
        EXPECT_TRUE(GetShownFrames().empty());
    }
}

TEST_F(LevelGridLightningControllerTests, ACellWhoseWidgetSetIsNotMadeYetIsSkipped) {
    // The first cell of a run waits for its widget set's template to load.
    LevelCell& fresh = MakeCell(3, 6);
    ASSERT_EQ(WidgetsOf(fresh.GetObject()), nullptr);
    controller().Amplifier({&fresh});
    controller().Attack(fresh, {}, SideType::Up, true);
    EXPECT_TRUE(GetShownFrames().empty());

    Settle();
    controller().Clear();
    controller().Amplifier({&fresh});
    EXPECT_EQ(FramesOver(fresh), std::vector<std::string>{"AmplifierFrame"});
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(LevelGridLightningControllerTests, PoolsStartWithATypicalPreviewsFramesAndGrowWhenMoreAreShown) {
    EXPECT_EQ(CountFrameCopies("AttackFrame"), 2);
    EXPECT_EQ(CountFrameCopies("MovementFrame"), 1);
    EXPECT_EQ(CountFrameCopies("MergeFrame"), 1);
    EXPECT_EQ(CountFrameCopies("AmplifierFrame"), 8);

    std::vector<LevelCell*> row = MakeRow(5, 9);
    row.push_back(&MakeCell(0, 6));
    Settle();
    controller().Amplifier(row);
    EXPECT_EQ(GetShownFrames().size(), 10u);
    EXPECT_EQ(CountFrameCopies("AmplifierFrame"), 10);

    // The next preview takes the same copies again.
    controller().Clear();
    controller().Amplifier(row);
    EXPECT_EQ(CountFrameCopies("AmplifierFrame"), 10);
    for (LevelCell* cell : row) EXPECT_EQ(FramesOver(*cell), std::vector<std::string>{"AmplifierFrame"});
}

TEST_F(LevelGridLightningControllerTests, ALevelChangeTakesEveryFrameBackAndTheNewCellsStartWithout) {
    std::vector<LevelCell*> cells = MakeRow(5, 3);
    controller().Attack(*cells[1], {cells[0]}, SideType::Left, true);
    controller().Merge({cells[2]});
    ASSERT_EQ(GetShownFrames().size(), 3u);

    auto& pools = Get<LevelCellLightningPools>();
    pools.ReturnAllToPool();
    EXPECT_TRUE(GetShownFrames().empty());
    EXPECT_EQ(pools.GetParticleSystem(LevelCellLightningType::None), nullptr);
    EXPECT_EQ(pools.GetParticleSystem(static_cast<LevelCellLightningType>(7)), nullptr);

    // The old cells go with their level; clearing the highlights then touches only what is left.
    for (LevelCell* cell : cells) cell->GetObject().Destroy();
    app.RunFrames(1);
    controller().Clear();
    std::vector<LevelCell*> next = MakeRow(5, 3);
    for (LevelCell* cell : next) EXPECT_TRUE(FramesOver(*cell).empty());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

}  // namespace
}  // namespace Gameplay
