/*
 * Drives the field with simulated presses, moves and releases, then compares what the grid holds
 * with where the objects stand, along with reservations, merges and logged errors. Hold stops with
 * the finger still down, so a preview can be checked before the drop, while DragAndDrop from the
 * fixture goes through to the result. During a drag the grid and the transforms disagree on
 * purpose: a partner may have stepped aside on screen while its cell still holds it. Frames are
 * therefore run before exact positions are compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/input/FieldFixture.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;

class DragAndDropTests : public FieldFixture {
protected:
    void SetUp() override {
        Start(8);
        Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::MergeCompleted, this,
                                                     [this] { ++merges; });
    }

    // Presses a cell and moves the finger over a point of another, holding it there.
    void Hold(glm::ivec2 from, glm::ivec2 over, glm::vec2 offset = {0, 0}) {
        Press(ScreenOf(from.x, from.y));
        MoveTo(ScreenOf(over.x, over.y, offset));
        // The finger stays down afterwards, so the caller decides how the drag ends. Ten frames
        // let a hovered partner finish its step, since callers compare its position exactly right
        // after this.
        _app.RunFrames(10);
    }

    // One overload gives where a cell is and the other where an object is. Comparing them with
    // EXPECT_EQ asks for the exact cell position, so a unit still on its way fails the check.
    [[nodiscard]] glm::vec3 PositionOf(int column, int row) { return CellAt(column, row).GetTransform().GetPosition(); }
    [[nodiscard]] static glm::vec3 PositionOf(const SceneObject& object) { return object.GetTransform().GetPosition(); }

    // Counts MergeCompleted events. GoogleTest builds a new fixture object for each test, so it
    // starts at zero per test but keeps adding up across the cases of a loop inside one.
    int merges = 0;
};

TEST_F(DragAndDropTests, ADropOnTheStartCellOrBeforeAnyPreviewSendsTheUnitHome) {
    SceneObject& unit = Put("brawler", {{2, 2}});
    // The first half releases without any move, so no other cell was ever previewed.
    Press(ScreenOf(2, 2));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), &unit);

    Press(ScreenOf(2, 2));
    MoveTo(ScreenOf(5, 5));
    // The finger visits (5, 5) and comes back with no frame in between. The drop has to go by the
    // last point, 0.3 off the centre of the start cell but still inside it, and leave nothing on
    // (5, 5).
    MoveTo(ScreenOf(2, 2, {0.3f, 0}));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), &unit);
    EXPECT_EQ(CellAt(5, 5).GetEntityObject(), nullptr);
    EXPECT_EQ(PositionOf(unit), PositionOf(2, 2));
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, TheUnitFollowsTheFingerByItsDisplacementAndAnEmptyCellTakesIt) {
    SceneObject& unit = Put("brawler", {{2, 2}});
    // Pressed off the centre: the unit keeps that distance from the finger.
    Press(ScreenOf(2, 2, {0.2f, 0.2f}));
    // Press and target use the same offset, so the displacement is exactly two columns and two
    // rows and the unit ends on the centre of (4, 4). A unit that jumped to the finger would be
    // off by 0.2 on both axes and fail the 1e-3 tolerance.
    MoveTo(ScreenOf(4, 4, {0.2f, 0.2f}));
    _app.RunFrames(1);
    // Only x and z are compared, because the height of a unit in the hand is not part of this
    // rule.
    EXPECT_NEAR(PositionOf(unit).x, PositionOf(4, 4).x, 1e-3);
    EXPECT_NEAR(PositionOf(unit).z, PositionOf(4, 4).z, 1e-3);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), nullptr) << "the start cell is empty during the drag";
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(4, 4).GetEntityObject(), &unit);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), nullptr);
    // Occupancy is kept on both sides: the cell knows its object and the entity knows its cell. A
    // move that updates one without the other breaks here.
    EXPECT_EQ(unit.GetComponent<Entity>()->GetLevelCell(), &CellAt(4, 4));
    EXPECT_EQ(PositionOf(unit), PositionOf(4, 4));
}

TEST_F(DragAndDropTests, AnEqualUnitMergesIntoTheNextTierAndTheFieldCountsOneUnitFewer) {
    // The merge destroys the dragged unit, so it is held by a Ref that turns false; a plain
    // reference would dangle. The target is the object that survives and is raised from tier 2 to
    // 3.
    Engine::Ref<SceneObject> dragged(&Put("brawler", {{1, 1}}, 2));
    SceneObject& target = Put("brawler", {{4, 1}}, 2);
    // The count is set to match the two units on the field, so that the merge taking one away
    // gives 1.
    Get<UnitsController>().SetUnitsCount(2);
    DragAndDrop({1, 1}, {4, 1});
    EXPECT_FALSE(dragged) << "the dragged unit is gone";
    EXPECT_EQ(CellAt(4, 1).GetEntityObject(), &target);
    EXPECT_EQ(TierOn(4, 1), 3);
    EXPECT_EQ(CellAt(1, 1).GetEntityObject(), nullptr);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(Get<UnitsController>().GetUnitsCount(), 1);
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 1) << "the merge sound";
    std::vector<GradeAnimationElement*> labels = rewardAnimations.ShownLabels();
    ASSERT_EQ(labels.size(), 1u) << "a tier-up label rises over the merged unit";
    EXPECT_EQ(labels[0]->GetObject().GetName(), "MergeLabel");
    // The label lives in screen space, so the unit's world position is projected before the two
    // are compared.
    EXPECT_LT(glm::distance(glm::vec2(labels[0]->GetTransform().GetPosition()), ScreenOf(PositionOf(target))), 0.5f);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, AnotherUnitStepsTowardTheStartCellAndTheDropSwapsTheTwo) {
    // The partner waits on stepsTo while it is hovered and owns that cell after the drop.
    struct Case {
        const char* name;
        const char* partner;
        int tier;
        glm::ivec2 at;
        glm::ivec2 stepsTo;
    };
    // The partner moves one cell toward the start at (1, 1). From (2, 1) or (1, 2) that cell is
    // the start itself, which makes a full exchange. From (5, 1) it is (4, 1), so the dragged unit
    // takes (5, 1) and the start cell is left empty.
    const Case cases[] = {
        {"another unit kind beside the start", "spearman", 1, {2, 1}, {1, 1}},
        {"another tier beside the start", "brawler", 2, {1, 2}, {1, 1}},
        {"another kind farther away: one cell toward the start", "spearman", 1, {5, 1}, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& dragged = Put("brawler", {{1, 1}});
        SceneObject& partner = Put(c.partner, {c.at}, c.tier);
        Hold({1, 1}, c.at);
        EXPECT_EQ(PositionOf(partner), PositionOf(c.stepsTo.x, c.stepsTo.y)) << "stepped aside while hovered";
        EXPECT_EQ(CellAt(c.at.x, c.at.y).GetEntityObject(), &partner) << "not yet moved on the grid";
        Release();
        _app.RunFrames(10);
        EXPECT_EQ(CellAt(c.at.x, c.at.y).GetEntityObject(), &dragged);
        EXPECT_EQ(CellAt(c.stepsTo.x, c.stepsTo.y).GetEntityObject(), &partner);
        EXPECT_EQ(partner.GetComponent<Entity>()->GetTier(), c.tier);
        EXPECT_EQ(merges, 0);
        ExpectEveryObjectOnExactlyOneCell();
        // These are the two cells the swap filled. They are emptied by hand and a frame is run
        // after the objects are destroyed, so the next case can use (1, 1) again.
        for (glm::ivec2 cell : {c.at, c.stepsTo}) CellAt(cell.x, cell.y).ClearCell();
        dragged.Destroy();
        partner.Destroy();
        _app.RunFrames(1);
    }
}

TEST_F(DragAndDropTests, MovingOffASwapPartnerSendsItBackToItsCell) {
    SceneObject& dragged = Put("brawler", {{1, 1}});
    SceneObject& partner = Put("spearman", {{2, 1}});
    Hold({1, 1}, {2, 1});
    // Asserted first because the later check would pass for a partner that had never moved at all.
    ASSERT_EQ(PositionOf(partner), PositionOf(1, 1));
    MoveTo(ScreenOf(4, 4));
    // The finger is still down here: the partner goes back as soon as it is no longer hovered,
    // without waiting for the drop.
    _app.RunFrames(10);
    EXPECT_EQ(PositionOf(partner), PositionOf(2, 1));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(4, 4).GetEntityObject(), &dragged);
    EXPECT_EQ(CellAt(2, 1).GetEntityObject(), &partner);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, ADropOnADestructibleStandsTheUnitBesideIt) {
    struct Case {
        const char* name;
        glm::vec2 pointer;  // within the crate's cell
        std::vector<glm::ivec2> walls;
        glm::ivec2 landsOn;
    };
    // The unit stands on the side opposite the pointer. With the crate on (4, 3), a pointer 0.3
    // below the centre gives (4, 4) and one 0.3 to the left gives (5, 3). When (4, 4) is taken the
    // search goes round the crate: right is (5, 3), and if that is taken too, down is (4, 2).
    const Case cases[] = {
        {"the lower part: the cell above", {0, -0.3f}, {}, {4, 4}},
        {"the left part: the cell to the right", {-0.3f, 0}, {}, {5, 3}},
        {"the cell facing the pointer is taken: the first free of up, right, down, left", {0, -0.3f}, {{4, 4}}, {5, 3}},
        {"up and right taken", {0, -0.3f}, {{4, 4}, {5, 3}}, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& unit = Put("brawler", {{0, 0}});
        std::vector<SceneObject*> others{&Put("crate", {{4, 3}})};
        for (glm::ivec2 wall : c.walls) others.push_back(&Put("wall", {wall}));
        DragAndDrop({0, 0}, {4, 3}, c.pointer);
        EXPECT_EQ(CellAt(c.landsOn.x, c.landsOn.y).GetEntityObject(), &unit);
        ExpectEveryObjectOnExactlyOneCell();
        for (SceneObject* object : others) object->Destroy();
        unit.Destroy();
        // The number of walls and the landing cell differ by case, so the whole grid is cleared
        // instead of chosen cells.
        for (LevelCell* cell : Get<LevelGrid>().GetCellList()) cell->ClearCell();
        _app.RunFrames(1);
    }
}

TEST_F(DragAndDropTests, ADropOnAPickUpPaysItThenTakesItsCell) {
    SceneObject& unit = Put("brawler", {{1, 1}});
    auto loot = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/loot");
    // The reward is built through its factory because it needs a cell, a type and an amount. The
    // amount of 6 must show up in the balance, and the cell must be free again for the unit to
    // land on it.
    Get<Engine::Factory<RewardEntity, RewardEntityParams>>().Create(
        {.Template = loot, .Cell = &CellAt(3, 3), .RewardType = RewardForKillType::SmallHardCurrency, .IntCount = 6});
    DragAndDrop({1, 1}, {3, 3});
    EXPECT_EQ(Get<Brennic::ResourcesSystem>().GetInt().Get(Brennic::ResourceType::HardCurrency), 6);
    EXPECT_EQ(CellAt(3, 3).GetEntityObject(), &unit);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, APickUpThatCannotPayKeepsItsCellAndTheUnitGoesHome) {
    SceneObject& unit = Put("brawler", {{1, 1}});
    auto loot = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/loot");
    // No payment can be made for this reward type. The failure has to be logged once and must
    // leave both objects where they were, instead of losing the reward or stacking two objects on
    // one cell.
    RewardEntity& reward = *Get<Engine::Factory<RewardEntity, RewardEntityParams>>().Create(
        {.Template = loot, .Cell = &CellAt(3, 3), .RewardType = static_cast<RewardForKillType>(7)});
    placed.emplace_back(&reward.GetObject());
    DragAndDrop({1, 1}, {3, 3});
    EXPECT_EQ(CellAt(3, 3).GetEntityObject(), &reward.GetObject());
    EXPECT_EQ(CellAt(1, 1).GetEntityObject(), &unit);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 1);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, ACellAboveTheLowestBorderIsNeverTakenAsAPlainMove) {
    SceneObject& unit = Put("brawler", {{6, 1}});
    // The border's row counts, not its column. The wall stands in column 2 on row 5, yet a drop in
    // column 6 on row 6 ends on row 4 of that column.
    level->AddBorder(Put("wall", {{2, 5}}));
    DragAndDrop({6, 1}, {6, 6});
    EXPECT_EQ(CellAt(6, 6).GetEntityObject(), nullptr);
    EXPECT_EQ(CellAt(6, 4).GetEntityObject(), &unit) << "the nearest free cell below the border";
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, ATutorialStartDuringADragDropsItAsIfTheFingerWereLifted) {
    SceneObject& unit = Put("brawler", {{1, 1}});
    Hold({1, 1}, {3, 3});
    Get<Brennic::GlobalEventsSystem>().Invoke(Brennic::GlobalEventType::InteractiveTutorialStart);
    // Checked before any frame runs: the event itself puts the unit on the grid. The finger is
    // still down at this point, so the move and release that follow must find no drag to act on.
    EXPECT_EQ(CellAt(3, 3).GetEntityObject(), &unit);
    MoveTo(ScreenOf(5, 5));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(3, 3).GetEntityObject(), &unit) << "the later release drops nothing";
    EXPECT_EQ(PositionOf(unit), PositionOf(3, 3));
}

TEST_F(DragAndDropTests, TheHomeCellIsReservedForTheDragSoNothingArrivesThere) {
    SceneObject& unit = Put("brawler", {{0, 0}});
    Hold({0, 0}, {4, 4});
    // The start cell holds no object during a drag, so the reservation is what keeps it from
    // looking free.
    EXPECT_TRUE(Get<LevelGrid>().IsReserved(CellAt(0, 0)));
    // What a spawner asks for its new arrival.
    LevelCell* free = nullptr;
    // The search starts from the reserved cell itself and has to pass over it, which gives (1, 0).
    ASSERT_TRUE(Get<LevelGrid>().TryToGetNextFreeCellInSnake(&CellAt(0, 0), free));
    EXPECT_EQ(free, &CellAt(1, 0));
    Put("spearman", {{1, 0}});
    MoveTo(ScreenOf(0, 0));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(0, 0).GetEntityObject(), &unit);
    EXPECT_FALSE(Get<LevelGrid>().IsReserved(CellAt(0, 0))) << "released once the drop settled";
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, ASwapThatCannotSettleSendsBothHome) {
    SceneObject& dragged = Put("brawler", {{0, 0}});
    SceneObject& partner = Put("spearman", {{4, 0}});
    Hold({0, 0}, {4, 0});
    ASSERT_EQ(PositionOf(partner), PositionOf(3, 0));
    EXPECT_TRUE(Get<LevelGrid>().IsReserved(CellAt(3, 0))) << "the step-aside cell is held too";
    // Something put straight onto the partner's step-aside cell, past the reservation.
    SceneObject& intruder = Put("brawler", {{3, 0}}, 3);
    // The partner cannot settle on (3, 0), so the swap is undone as a whole: the dragged unit
    // returns to (0, 0), the partner to (4, 0), and the intruder keeps its cell. The reservation
    // must end on this path too, or (3, 0) would stay blocked.
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(0, 0).GetEntityObject(), &dragged);
    EXPECT_EQ(CellAt(4, 0).GetEntityObject(), &partner);
    EXPECT_EQ(CellAt(3, 0).GetEntityObject(), &intruder);
    EXPECT_EQ(PositionOf(partner), PositionOf(4, 0));
    EXPECT_FALSE(Get<LevelGrid>().IsReserved(CellAt(3, 0)));
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, ACastlingDropOnAnOccupantThatNeverSteppedAsideIsCancelled) {
    // Units accepted beside destructibles: the preview beside a crate may be a unit's cell, reached without a swap.
    inputSettings.AvailableForPlacementNextToDestructibleTypes = {ObjectType::None, ObjectType::Unit};
    SceneObject& dragged = Put("brawler", {{0, 0}});
    Put("crate", {{4, 3}});
    SceneObject& beside = Put("spearman", {{4, 4}});
    // The pointer is on the lower part of the crate, so the preview is (4, 4), where the spearman
    // stands. The finger never hovered the spearman itself, so it has no step-aside cell to settle
    // on and the drop must not push it out.
    DragAndDrop({0, 0}, {4, 3}, {0, -0.3f});
    EXPECT_EQ(CellAt(0, 0).GetEntityObject(), &dragged);
    EXPECT_EQ(CellAt(4, 4).GetEntityObject(), &beside);
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(DragAndDropTests, AUnitGoneInTheMiddleOfItsDragLeavesNothingHeld) {
    SceneObject& dragged = Put("brawler", {{1, 1}});
    SceneObject& partner = Put("spearman", {{3, 1}});
    Hold({1, 1}, {3, 1});
    ASSERT_EQ(PositionOf(partner), PositionOf(2, 1));
    // Destroyed with the finger still down, so no drop will ever clean up. The partner has to walk
    // back and both reservations, home (1, 1) and step-aside (2, 1), have to be given up without
    // one.
    dragged.Destroy();
    _app.RunFrames(10);
    EXPECT_EQ(PositionOf(partner), PositionOf(3, 1));
    EXPECT_FALSE(Get<LevelGrid>().IsReserved(CellAt(1, 1)));
    EXPECT_FALSE(Get<LevelGrid>().IsReserved(CellAt(2, 1)));
    // The finger is lifted after its unit is gone, which must neither touch the grid nor log an
    // error.
    Release();
    _app.RunFrames(1);
    ExpectEveryObjectOnExactlyOneCell();
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DragAndDropTests, AMovableKindWithoutAMovementControllerIsNotDragged) {
    // The settings now allow this type to be dragged, so it is the lack of a movement controller
    // that keeps the crate in place, and quietly: no error is logged.
    inputSettings.MovableTypes.push_back(ObjectType::CombatTarget);
    SceneObject& crate = Put("crate", {{2, 2}});
    Press(ScreenOf(2, 2));
    MoveTo(ScreenOf(4, 4));
    Release();
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(2, 2).GetEntityObject(), &crate);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DragAndDropTests, DragsSwapsAndMergesLeaveEveryObjectOnExactlyOneCell) {
    Put("brawler", {{1, 1}});
    Put("brawler", {{3, 1}});
    Put("spearman", {{5, 1}});
    Put("brawler", {{1, 3}}, 2);
    Put("spearman", {{6, 4}});
    Put("crate", {{4, 5}});
    // Three brawlers and two spearmen; the crate is not a unit. Two merges bring the count from 5
    // to 3.
    Get<UnitsController>().SetUnitsCount(5);
    struct Step {
        const char* name;
        glm::ivec2 from;
        glm::ivec2 to;
    };
    // The steps build on one another, so their order matters. The far swap leaves the first
    // spearman on (4, 1), where two later steps pick it up. The merges give a tier 2 brawler on
    // (3, 1), then a tier 3 one on (1, 3), and the adjacent swap puts the other spearman on (5,
    // 4).
    const Step steps[] = {
        {"a move", {1, 1}, {2, 2}},
        {"a far swap", {2, 2}, {5, 1}},
        {"a merge", {5, 1}, {3, 1}},
        {"a second merge", {3, 1}, {1, 3}},
        {"a move beside another kind", {1, 3}, {5, 4}},
        {"an adjacent swap", {5, 4}, {6, 4}},
        {"back home", {4, 1}, {4, 1}},
        {"beside the crate", {5, 4}, {4, 5}},
        {"a swap across the field", {4, 1}, {6, 4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        DragAndDrop(step.from, step.to);
        ExpectEveryObjectOnExactlyOneCell();
    }
    EXPECT_EQ(merges, 2);
    EXPECT_EQ(Get<UnitsController>().GetUnitsCount(), 3);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DragAndDropTests, AToolMergesOnlyWithAnEqualToolAndOtherwiseGoesHome) {
    // With tools allowed both for placing and for swapping, the settings no longer explain a
    // refusal: it has to come from how a tool itself moves.
    inputSettings.AvailableForPlacingTypes.push_back(ObjectType::Tool);
    inputSettings.CastlingTypes.push_back(ObjectType::Tool);
    SceneObject& tool = Put("tool", {{1, 1}});
    SceneObject& stronger = Put("tool", {{3, 1}}, 2);
    Engine::Ref<SceneObject> equal(&Put("tool", {{5, 1}}));
    // One refused target holds a tool of a higher tier, the other is an empty cell.
    for (glm::ivec2 to : {glm::ivec2{3, 1}, glm::ivec2{4, 4}}) {
        DragAndDrop({1, 1}, to);
        EXPECT_EQ(CellAt(1, 1).GetEntityObject(), &tool) << "to (" << to.x << ", " << to.y << ")";
    }
    // Both tools are of tier 1, so the one on (1, 1) becomes tier 2 and the dragged one is
    // destroyed.
    DragAndDrop({5, 1}, {1, 1});
    EXPECT_FALSE(equal);
    EXPECT_EQ(TierOn(1, 1), 2);
    EXPECT_EQ(CellAt(3, 1).GetEntityObject(), &stronger);
    ExpectEveryObjectOnExactlyOneCell();
}

}  // namespace
}  // namespace Gameplay::Testing
