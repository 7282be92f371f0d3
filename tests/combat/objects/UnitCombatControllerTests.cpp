// A unit's fight away from the entity world: the search on cells that the drag preview asks, the multiplier of a
// resting unit's cell, and the fight of one unit over a span of time, which ends as the live fight would have.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;
using Utilities::SideType;

std::string Describe(std::optional<glm::ivec2> cell) {
    return cell ? "(" + std::to_string(cell->x) + ", " + std::to_string(cell->y) + ")" : "none";
}

class UnitCombatControllerTests : public CombatFixture {
protected:
    void SetUp() override {
        // A destroyable that is not a combat target, so that no health of 0 marks it: only a designer's list of
        // destructible kinds makes units fight it.
        WriteContent("templates/shed.json", R"({"name": "shed", "components": [
            {"type": "Entity", "_type": "Building"}, {"type": "Health"},
            {"type": "EnemyCombatController", "EnemyType": "Building"}]})");
        StartCombat(10);
    }
};

TEST_F(UnitCombatControllerTests, AwayAUnitWearsDownItsTargetAndGivesTheRestOfTheTimeToTheNext) {
    const float rate = Rate(1, 1);
    struct Case {
        const char* name;
        double seconds;
        bool next;
        float health;
        float nextHealth;
        std::optional<glm::ivec2> combatTarget;
    };
    const Case cases[] = {
        {"part of the way", 3, true, 0.5f - 3 * rate, 1.0f, glm::ivec2{4, 5}},
        {"past its end: the rest goes to the next", 10, true, 0, 1.0f - (10 - 0.5f / rate) * rate, glm::ivec2{3, 4}},
        {"past its end with no next", 10, false, 0, 1.0f, std::nullopt},
        {"past both ends", 30, true, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& unit = PutFighter("BeatsForward", {4, 4});
        SceneObject& target = PutTarget("zombie", {{4, 5}}, 1, 0.5f);
        SceneObject& next = PutTarget(c.next ? "zombie" : "wall", {{3, 4}});
        CombatOf(unit).SimulateTime(c.seconds, false);
        EXPECT_NEAR(HealthOf(target), c.health, 1e-5f);
        EXPECT_EQ(IsMarked(target), c.health == 0);
        if (c.next) EXPECT_NEAR(HealthOf(next), c.nextHealth, 1e-5f);
        EXPECT_EQ(CombatOf(unit).GetCombatTarget(), c.combatTarget) << Describe(CombatOf(unit).GetCombatTarget());
        for (SceneObject* object : {&unit, &target, &next}) Remove(*object);
    }
}

TEST_F(UnitCombatControllerTests, AStepEndsWhenTheMainTargetDiesOrForAnArcherWhenTheLastOfItsTargetsDoes) {
    const float rate = Rate(3, 1);
    {
        // A spear of the middle tier hits three in a line; the one in the middle would die first.
        SceneObject& spear = PutFighter("BeatsForward", {4, 2}, 3);
        SceneObject& main = PutTarget("zombie", {{4, 3}}, 1, 0.6f);
        SceneObject& weak = PutTarget("zombie", {{4, 4}}, 1, 0.2f);
        SceneObject& far = PutTarget("zombie", {{4, 5}});
        CombatOf(spear).SimulateTime(0.6f / rate - 0.1, false);
        EXPECT_NEAR(HealthOf(main), 0.1f * rate, 1e-5f);
        EXPECT_EQ(HealthOf(weak), 0.0f) << "dead earlier, and left at 0";
        EXPECT_NEAR(HealthOf(far), 1.0f - (0.6f / rate - 0.1f) * rate, 1e-5f);
        CombatOf(spear).SimulateTime(1, false);
        EXPECT_EQ(HealthOf(main), 0.0f);
        EXPECT_NEAR(HealthOf(far), 1.0f - 0.6f, 1e-5f) << "the rest of the second finds nothing beside the spear";
        EXPECT_EQ(CombatOf(spear).GetCombatTarget(), std::nullopt);
        for (SceneObject* object : {&spear, &main, &weak, &far}) Remove(*object);
    }
    {
        // An archer shoots over the zombie in front at two behind it.
        SceneObject& archer = PutFighter("Archer", {4, 2}, 3);
        SceneObject& front = PutTarget("zombie", {{4, 3}});
        SceneObject& near = PutTarget("zombie", {{4, 4}}, 1, 0.2f);
        SceneObject& far = PutTarget("zombie", {{4, 5}}, 1, 0.4f);
        CombatOf(archer).SimulateTime(0.3f / rate, false);
        EXPECT_EQ(HealthOf(near), 0.0f);
        EXPECT_NEAR(HealthOf(far), 0.1f, 1e-5f);
        EXPECT_EQ(CombatOf(archer).GetCombatTarget(), glm::ivec2(4, 3)) << "the object in front";
        CombatOf(archer).SimulateTime(100, false);
        EXPECT_EQ(HealthOf(far), 0.0f);
        EXPECT_EQ(HealthOf(front), 1.0f) << "never hit";
        EXPECT_EQ(CombatOf(archer).GetCombatTarget(), std::nullopt);
    }
}

TEST_F(UnitCombatControllerTests, ASpanThatIsNotPositiveChangesNothingNotEvenTheSavedTarget) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& target = PutTarget("zombie", {{4, 5}});
    CombatOf(unit).ManualStart({0, 0});
    for (double seconds : {0.0, -5.0, std::nan("")}) {
        CombatOf(unit).SimulateTime(seconds, true);
        EXPECT_EQ(HealthOf(target), 1.0f) << seconds;
        EXPECT_EQ(CombatOf(unit).GetCombatTarget(), glm::ivec2(0, 0)) << seconds;
    }
}

TEST_F(UnitCombatControllerTests, AFightAwayEndsAlsoBesideATargetLeftAtNoHealthWithoutAMark) {
    inputSettings.DestroingTypes.push_back(ObjectType::Building);
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& shed = Put("shed", {{4, 5}});
    shed.GetComponent<Health>()->SetCurrentValue(0);
    ASSERT_FALSE(IsMarked(shed));
    SceneObject& zombie = PutTarget("zombie", {{3, 4}});
    CombatOf(unit).ManualStart({4, 5});
    CombatOf(unit).SimulateTime(100, false);
    EXPECT_EQ(HealthOf(zombie), 0.0f) << "the time went to what could still be fought";
    EXPECT_EQ(CombatOf(unit).GetCombatTarget(), std::nullopt);

    // Alone beside it, the fight ends at once.
    Remove(zombie);
    CombatOf(unit).ManualStart({4, 5});
    CombatOf(unit).SimulateTime(100, false);
    EXPECT_EQ(CombatOf(unit).GetCombatTarget(), std::nullopt);
}

TEST_F(UnitCombatControllerTests, TenYearsAwayEndAfterOneStepATargetAndGoOnPastATargetWithNextToNoHealth) {
    constexpr double TenYears = 10 * 365 * 24 * 3600.0;
    // Something units attack that has no health to lose: it takes each step whole and never dies.
    WriteContent("templates/scarecrow.json", R"({"name": "scarecrow", "components": [
        {"type": "Entity", "_type": "CombatTarget"}, {"type": "EnemyCombatController", "EnemyType": "Simple"}]})");
    {
        SceneObject& unit = PutFighter("BeatsForward", {4, 4});
        Put("scarecrow", {{4, 5}});
        CombatOf(unit).ManualStart({4, 5});
        CombatOf(unit).SimulateTime(TenYears, false);
        EXPECT_EQ(CombatOf(unit).GetCombatTarget(), glm::ivec2(4, 5)) << "still at it when the time is up";
    }
    {
        // A step as short as this one's is lost against ten years in double precision; the death still counts.
        SceneObject& unit = PutFighter("BeatsForward", {2, 4});
        SceneObject& scrap = PutTarget("zombie", {{2, 5}}, 1, 1e-30f);
        SceneObject& next = PutTarget("zombie", {{1, 4}});
        CombatOf(unit).ManualStart({2, 5});
        CombatOf(unit).SimulateTime(TenYears, false);
        EXPECT_TRUE(IsMarked(scrap));
        EXPECT_TRUE(IsMarked(next)) << "the rest of the ten years went to the next target";
        EXPECT_EQ(CombatOf(unit).GetCombatTarget(), std::nullopt);
    }
}

TEST_F(UnitCombatControllerTests, TheCellSearchPassesOverMarkedObjectsAndAnswersItsOwnCellWhenItFindsNothing) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& dead = PutTarget("zombie", {{4, 5}}, 1, 0.1f);
    dead.GetComponent<Health>()->SetCurrentValue(0);
    PutTarget("zombie", {{5, 4}}, 2);
    UnitCombatController& combat = CombatOf(unit);
    LevelCell* base = nullptr;
    std::vector<LevelCell*> targets;
    SideType side = SideType::Center;
    EXPECT_TRUE(combat.ThereAreEnemiesNearby(CellAt(4, 4)));
    ASSERT_TRUE(combat.TrySearchTargets(CellAt(4, 4), SideType::Up, base, targets, side));
    EXPECT_EQ(base, &CellAt(5, 4));
    EXPECT_EQ(targets, std::vector<LevelCell*>{&CellAt(5, 4)});
    EXPECT_EQ(side, SideType::Right);

    EXPECT_FALSE(combat.ThereAreEnemiesNearby(CellAt(1, 1)));
    EXPECT_FALSE(combat.TrySearchTargets(CellAt(1, 1), SideType::Up, base, targets, side));
    EXPECT_EQ(base, &CellAt(1, 1));
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(side, SideType::Center);
    EXPECT_EQ(combat.GetCellsForAttackLightning(CellAt(5, 4), SideType::Right),
              (std::vector<LevelCell*>{&CellAt(5, 4), &CellAt(6, 4)}));
}

TEST_F(UnitCombatControllerTests, TheMultiplierAwayIsTheLiveOneOfARestingUnitWithoutMedicsThatAreDown) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    PutFighter("Supporter", {3, 5}, 1);
    SceneObject& down = PutFighter("Supporter", {5, 4}, 3);
    PutFighter("Supporter", {6, 4}, 6);  // not beside the unit
    PutFighter("BeatsForward", {4, 3});  // no medic
    _app.RunFrames(1);
    EXPECT_EQ(CombatOf(unit).GetAmplifier(), 1.75f);
    EXPECT_EQ(CombatOf(unit).GetAmplifier(), CellAt(4, 4).GetAmplifiers());
    down.GetComponent<UnitKnockdownController>()->SetIsKnockdown(true);
    EXPECT_EQ(CombatOf(unit).GetAmplifier(), 1.25f);
}

// The same field fought out live, frame by frame through the systems, and away in one span: the same targets die
// and the others keep the same health, up to the shares of the frames that a death costs live (the rest of the frame
// it happens in, and for an archer the frame until the conquered object has left).
class OfflineMatchesLiveTests : public CombatFixture {
protected:
    void SetUp() override { StartCombat(10); }

    struct Piece {
        const char* name;
        glm::ivec2 cell;
        int tier;
        float health;
    };
    struct Layout {
        const char* pattern;
        int tier;
        glm::ivec2 unit;
        std::vector<Piece> pieces;
    };
    struct Outcome {
        std::vector<float> healths;
        std::vector<bool> dead;
        std::optional<glm::ivec2> combatTarget;
    };

    std::vector<SceneObject*> Place(const Layout& layout, SceneObject*& unit) {
        unit = &PutFighter(layout.pattern, layout.unit, layout.tier);
        std::vector<SceneObject*> pieces;
        for (const Piece& piece : layout.pieces)
            pieces.push_back(&PutTarget(piece.name, {piece.cell}, piece.tier, piece.health));
        return pieces;
    }

    Outcome Away(const Layout& layout, double seconds) {
        SceneObject* unit = nullptr;
        std::vector<SceneObject*> pieces = Place(layout, unit);
        CombatOf(*unit).SimulateTime(seconds, false);
        Outcome outcome{{}, {}, CombatOf(*unit).GetCombatTarget()};
        for (SceneObject* piece : pieces) {
            outcome.healths.push_back(HealthOf(*piece));
            outcome.dead.push_back(IsMarked(*piece));
            Remove(*piece);
        }
        Remove(*unit);
        _app.RunFrames(2);
        return outcome;
    }

    // Conquered objects leave the field after the frame they died in, as their post-combat flow takes them.
    Outcome Live(const Layout& layout, int frames) {
        SceneObject* unit = nullptr;
        std::vector<SceneObject*> pieces = Place(layout, unit);
        Outcome outcome{std::vector<float>(pieces.size()), std::vector<bool>(pieces.size()), std::nullopt};
        std::vector<bool> removed(pieces.size());
        for (int frame = 0; frame < frames; ++frame) {
            _app.RunFrames(1);
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (removed[i] || !IsMarked(*pieces[i])) continue;
                outcome.dead[i] = true;
                removed[i] = true;
                Remove(*pieces[i]);
            }
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!removed[i]) outcome.healths[i] = HealthOf(*pieces[i]);
        }
        // A choice after a death in the last frame is made at the start of the next.
        _app.RunFrames(1);
        outcome.combatTarget = CombatOf(*unit).GetCombatTarget();
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!removed[i]) Remove(*pieces[i]);
        }
        Remove(*unit);
        _app.RunFrames(2);
        return outcome;
    }
};

TEST_F(OfflineMatchesLiveTests, EveryPatternEndsTheSameAwayAsLive) {
    const Layout layouts[] = {
        {"BeatsForward",
         3,
         {4, 2},
         {{"zombie", {4, 3}, 1, 0.3f},
          {"zombie", {4, 4}, 1, 0.6f},
          {"zombie", {4, 5}, 1, 0.9f},
          {"box", {3, 2}, 1, 0.8f},
          {"zombie", {5, 2}, 2, 0.5f}}},
        {"MeleeWithSplash",
         3,
         {4, 2},
         {{"zombie", {4, 3}, 1, 0.9f},
          {"zombie", {4, 4}, 1, 0.2f},
          {"box", {5, 4}, 1, 1.0f},
          {"zombie", {3, 4}, 2, 0.5f},
          {"zombie", {4, 1}, 1, 0.4f},
          {"zombie", {3, 0}, 1, 1.0f}}},
        {"BeatsAround",
         4,
         {4, 4},
         {{"zombie", {4, 5}, 1, 0.7f},
          {"zombie", {5, 5}, 1, 0.3f},
          {"box", {3, 4}, 1, 0.6f},
          {"zombie", {3, 3}, 2, 1.0f},
          {"zombie", {4, 3}, 1, 1.0f}}},
        {"Archer",
         3,
         {4, 2},
         {{"zombie", {4, 3}, 1, 1.0f},
          {"zombie", {4, 4}, 1, 0.3f},
          {"zombie", {4, 5}, 1, 0.6f},
          {"box", {4, 6}, 1, 1.0f},
          {"zombie", {3, 2}, 1, 1.0f},
          {"zombie", {2, 2}, 1, 0.5f}}},
        {"Supporter", 2, {4, 4}, {{"zombie", {4, 5}, 1, 0.1f}, {"box", {5, 4}, 1, 0.3f}, {"zombie", {4, 3}, 2, 1.0f}}},
    };
    constexpr float Tolerance = 0.015f;  // a frame's share of the fastest rate here is 0.0095
    for (const Layout& layout : layouts) {
        for (int frames : {90, 240, 600}) {
            SCOPED_TRACE(std::string(layout.pattern) + " over " + std::to_string(frames) + " frames");
            const double seconds = frames * static_cast<double>(FrameTime);
            Outcome away = Away(layout, seconds);
            Outcome live = Live(layout, frames);
            EXPECT_EQ(away.dead, live.dead);
            for (size_t i = 0; i < away.healths.size(); ++i)
                EXPECT_NEAR(away.healths[i], live.healths[i], Tolerance) << "piece " << i;
            EXPECT_EQ(away.combatTarget, live.combatTarget)
                << Describe(away.combatTarget) << " away, " << Describe(live.combatTarget) << " live";
        }
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0) << testing::PrintToString(_app.GetLog().GetErrors());
}

}  // namespace
}  // namespace Gameplay::Testing
