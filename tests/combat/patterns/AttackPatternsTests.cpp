// The cells each kind of unit hits, by tier band, side and place on the grid, which of them are worth attacking, and
// what a medic adds to the cells around it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/patterns/SupporterCombatParams.h"

namespace Gameplay::Testing {
namespace {

using Utilities::SideType;
using Cells = std::vector<glm::ivec2>;

class AttackPatternsTests : public CombatFixture {
protected:
    void SetUp() override { StartCombat(10); }

    struct Case {
        const char* name;
        glm::ivec2 unit;
        SideType side;
        int tier;
        // Compared as a vector, so the order of the cells counts as well as which cells they are.
        Cells expected;
    };

    // For each case: a unit of `pattern` on its cell attacks its neighbour toward the side, at the case's tier given
    // explicitly and as the unit's own tier; with `attacked`, an object of that name stands on the attacked cell.
    void ExpectCells(std::string_view pattern, const std::vector<Case>& cases, const char* attacked = nullptr) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Engine::SceneObject& unit = PutFighter(pattern, c.unit, c.tier);
            IUnitCombatParams& params = *unit.GetComponent<IUnitCombatParams>();
            LevelCell* first = nullptr;
            LevelCell& own = CellAt(c.unit.x, c.unit.y);
            // Without a neighbour on that side the unit's own cell serves as the attacked one. The
            // Center case expects exactly that cell, (4, 2), and nothing beyond it.
            if (!Get<LevelGrid>().TryToGetNeighboringCell(c.side, &own, first)) first = &own;
            Engine::SceneObject* target = attacked ? &PutTarget(attacked, {first->GetCoordinate()}) : nullptr;
            EXPECT_EQ(CoordinatesOf(params.GetCells(*first, c.side, c.tier)), c.expected) << "at the given tier";
            EXPECT_EQ(CoordinatesOf(params.GetCells(*first, c.side)), c.expected) << "at the unit's tier";
            if (target) Remove(*target);
            // Cases reuse the same cells, (4, 2) above all, so the target and the unit have to be
            // off the field before the next case places its own.
            own.ClearCell();
            unit.Destroy();
        }
    }

    static Cells CoordinatesOf(const std::vector<LevelCell*>& cells) {
        Cells coordinates;
        for (const LevelCell* cell : cells) coordinates.push_back(cell->GetCoordinate());
        return coordinates;
    }
};

// The unit stands at (4, 2) attacking Up, so the attacked cell is (4, 3), unless a case says otherwise.
TEST_F(AttackPatternsTests, AThrustReachesFartherAtTheMiddleAndHighTiersAndStopsAtTheEdge) {
    // Tiers 1, 3 and 6 add one, two and three cells behind the attacked one. A diagonal side moves
    // both coordinates at each step, from (2, 2) to (3, 3), (4, 4) and (5, 5).
    ExpectCells("BeatsForward", {
                                    {"low", {4, 2}, SideType::Up, 1, {{4, 3}, {4, 4}}},
                                    {"middle", {4, 2}, SideType::Up, 3, {{4, 3}, {4, 4}, {4, 5}}},
                                    {"high", {4, 2}, SideType::Up, 6, {{4, 3}, {4, 4}, {4, 5}, {4, 6}}},
                                    {"toward the top row: only the attacked cell", {4, 8}, SideType::Up, 6, {{4, 9}}},
                                    {"cut by the edge", {1, 2}, SideType::Left, 6, {{0, 2}}},
                                    {"diagonally", {2, 2}, SideType::UpRight, 3, {{3, 3}, {4, 4}, {5, 5}}},
                                    {"no side: the unit's own cell alone", {4, 2}, SideType::Center, 6, {{4, 2}}},
                                });
}

TEST_F(AttackPatternsTests, AHammerSplashesBesideAndBehindTheAttackedCellFromTheMiddleTier) {
    // The straight line comes first, then the cells on its clockwise side, then those on the
    // other. Attacking Up that side is (5, 4) before (3, 4), attacking Right it is (8, 1) before
    // (8, 3), and attacking Down (3, 0) before (5, 0).
    ExpectCells("MeleeWithSplash",
                {
                    {"low", {4, 2}, SideType::Up, 2, {{4, 3}, {4, 4}}},
                    {"middle", {4, 2}, SideType::Up, 3, {{4, 3}, {4, 4}, {4, 5}, {5, 4}, {3, 4}}},
                    {"high",
                     {4, 2},
                     SideType::Up,
                     6,
                     {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {3, 4}, {3, 5}, {3, 6}}},
                    {"toward the right edge", {6, 2}, SideType::Right, 6, {{7, 2}, {8, 2}, {8, 1}, {8, 3}}},
                    {"attacking down near the bottom", {4, 2}, SideType::Down, 6, {{4, 1}, {4, 0}, {3, 0}, {5, 0}}},
                });
}

TEST_F(AttackPatternsTests, AWhirlCirclesTheUnitsOwnCellWiderWithEachBand) {
    // The circle is laid around the unit, so the attacked side does not turn it: the high case
    // attacks Left and still begins above the unit at (4, 3). Tier 3 is still low for this kind,
    // though it is middle for the spear and the hammer. In the corner, steps off the grid are
    // dropped and the rest keep their order.
    ExpectCells("BeatsAround",
                {
                    {"low", {4, 2}, SideType::Up, 3, {{4, 3}, {5, 2}, {4, 1}, {3, 2}}},
                    {"middle adds the corners",
                     {4, 2},
                     SideType::Up,
                     4,
                     {{4, 3}, {5, 2}, {4, 1}, {3, 2}, {5, 3}, {5, 1}, {3, 1}, {3, 3}}},
                    {"high adds a second step after each side",
                     {4, 2},
                     SideType::Left,
                     7,
                     {{4, 3}, {4, 4}, {5, 2}, {6, 2}, {4, 1}, {4, 0}, {3, 2}, {2, 2}, {5, 3}, {5, 1}, {3, 1}, {3, 3}}},
                    {"in a corner", {0, 0}, SideType::Up, 7, {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {1, 1}}},
                });
}

TEST_F(AttackPatternsTests, AnArcherShootsPastTheAttackedCellAndFansOutAtTheHighTier) {
    // A zombie is put on the attacked cell because an archer with nothing in front aims at
    // nothing. The high fan is measured from the line's full length, even when the edge cuts it.
    // From (4, 5) the line would run from y = 7 to 10 with a fan at 10 and 9; row 10 is off the
    // grid, which leaves (5, 9) and (3, 9).
    ExpectCells("Archer",
                {
                    {"low", {4, 2}, SideType::Up, 1, {{4, 4}}},
                    {"middle", {4, 2}, SideType::Up, 3, {{4, 4}, {4, 5}, {4, 6}}},
                    {"high", {4, 2}, SideType::Up, 6, {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 7}, {3, 7}, {5, 6}, {3, 6}}},
                    {"nothing past the top row", {4, 8}, SideType::Up, 6, {}},
                    {"the line ends at the edge", {4, 5}, SideType::Up, 6, {{4, 7}, {4, 8}, {4, 9}, {5, 9}, {3, 9}}},
                },
                "zombie");
}

TEST_F(AttackPatternsTests, AMedicHitsOnlyTheAttackedCellAndRaisesTheCellsAroundItByItsBand) {
    ExpectCells("Supporter",
                {{"low", {4, 2}, SideType::Up, 1, {{4, 3}}}, {"high", {4, 2}, SideType::Down, 6, {{4, 1}}}});

    Engine::SceneObject& medic = PutFighter("Supporter", {0, 0});
    auto& supporter = *medic.GetComponent<SupporterCombatParams>();
    EXPECT_EQ(CoordinatesOf(supporter.GetCellsForAmplifier(CellAt(0, 0))), (Cells{{0, 1}, {1, 1}, {1, 0}}));
    // The ring follows the cell passed in and not the medic, who stands at (0, 0). It starts above
    // the cell and goes clockwise, while the corner above keeps only three of the eight.
    EXPECT_EQ(CoordinatesOf(supporter.GetCellsForAmplifier(CellAt(4, 4))),
              (Cells{{4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}, {3, 3}, {3, 4}, {3, 5}}));
    struct Band {
        int tier;
        float increase;
    };
    // The rows sit at the limits of the bands: nothing up to tier 0, 0.25 for 1 and 2, 0.5 from 3
    // to 5, and 1.0 from 6 on. The same medic is used throughout, so the increase must follow its
    // current tier.
    for (Band band : {Band{-1, 0.0f}, Band{0, 0.0f}, Band{1, 0.25f}, Band{2, 0.25f}, Band{3, 0.5f}, Band{5, 0.5f},
                      Band{6, 1.0f}, Band{40, 1.0f}}) {
        medic.GetComponent<Entity>()->SetTier(band.tier);
        EXPECT_EQ(supporter.GetIncrease(), band.increase) << "tier " << band.tier;
    }

    // A kind the settings do not list never leaves its lowest band.
    unitImprovementSettings = ReadSettings<UnitImprovementSettings>(R"({"_elements": []})");
    // Tier 40 gave 1.0 a moment ago and gives 0.25 now. The spear of tier 40 likewise reaches only
    // one cell behind the attacked one, as at tier 1.
    medic.GetComponent<Entity>()->SetTier(40);
    EXPECT_EQ(supporter.GetIncrease(), 0.25f);
    Engine::SceneObject& spear = PutFighter("BeatsForward", {6, 2}, 40);
    EXPECT_EQ(CoordinatesOf(spear.GetComponent<IUnitCombatParams>()->GetCells(CellAt(6, 3), SideType::Up)),
              (Cells{{6, 3}, {6, 4}}));
}

TEST_F(AttackPatternsTests, EnemyCellsAreTheLivingDestroyablesOfThePatternEachObjectOnceAtItsFirstCell) {
    Engine::SceneObject& hammer = PutFighter("MeleeWithSplash", {4, 2}, 6);
    PutTarget("zombie", {{4, 3}});
    PutTarget("hut", {{4, 4}, {5, 4}, {4, 5}, {5, 5}});  // one object over four cells of the pattern
    Put("wall", {{3, 4}});                               // scenery is never attacked
    Engine::SceneObject& dead = PutTarget("zombie", {{4, 6}});
    dead.GetComponent<Health>()->SetCurrentValue(0);  // marked destroyed
    PutTarget("box", {{3, 6}});
    ASSERT_TRUE(IsMarked(dead));

    IUnitCombatParams& params = *hammer.GetComponent<IUnitCombatParams>();
    // Of the ten cells of the high hammer pattern three remain. The hut counts once, at (4, 4),
    // the first of its cells in pattern order; the wall at (3, 4) and the dead zombie at (4, 6)
    // drop out, and the box at (3, 6) comes last.
    EXPECT_EQ(CoordinatesOf(params.GetEnemyCells(CellAt(4, 3), SideType::Up)), (Cells{{4, 3}, {4, 4}, {3, 6}}));
    // The list starts with 16 null entries so that any left over would show: the result has to be
    // exactly the three cells, not those added after old content.
    std::vector<LevelCell*> kept(16, nullptr);
    params.CollectEnemyCells(CellAt(4, 3), SideType::Up, kept);
    EXPECT_EQ(CoordinatesOf(kept), (Cells{{4, 3}, {4, 4}, {3, 6}})) << "the caller's list is emptied first";
}

TEST_F(AttackPatternsTests, AnObjectFillingAnArchersWholeLineLeavesItNothingUnlessATierIsGiven) {
    Engine::SceneObject& archer = PutFighter("Archer", {4, 2}, 1);
    PutTarget("hut", {{4, 3}, {4, 4}});
    IUnitCombatParams& params = *archer.GetComponent<IUnitCombatParams>();
    // At tier 1 the archer's line is the single cell (4, 4), and the hut there is the same object
    // that fills the attacked cell (4, 3). With the tier passed explicitly the cell is returned
    // all the same.
    EXPECT_TRUE(params.GetCells(CellAt(4, 3), SideType::Up).empty());
    EXPECT_TRUE(params.GetEnemyCells(CellAt(4, 3), SideType::Up).empty());
    EXPECT_EQ(CoordinatesOf(params.GetCells(CellAt(4, 3), SideType::Up, 1)), (Cells{{4, 4}})) << "the preview";

    // Two empty cells are the same nothing: an archer in the open aims at nothing either.
    EXPECT_TRUE(params.GetCells(CellAt(6, 3), SideType::Up).empty());
    // Another object behind the one in front is shot at.
    PutTarget("zombie", {{2, 4}});
    // The attacked cell (2, 3) is empty and (2, 4) holds a zombie, so the two differ and the line
    // counts. The archer still stands at (4, 2): the cells follow from the cell and side passed
    // in.
    EXPECT_EQ(CoordinatesOf(params.GetEnemyCells(CellAt(2, 3), SideType::Up)), (Cells{{2, 4}}));
}

}  // namespace
}  // namespace Gameplay::Testing
