// The effects of objects leaving the field and of parcels landing on it, over a small level whose effects are still
// test bursts, so that each shows where and when it was started.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/vfx/DestroyEffect.h"
#include "data/enums/PlayKinds.h"
#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

constexpr glm::vec3 Offset{0, 0.3f, 0};
constexpr float Near = 1e-4f;

// Each test places objects on the started level, destroys them and reads the bursts from the
// fixture's `effects`. Expected positions are a cell's or object's place plus Offset, which SetUp
// gives to the effects' parent.
class DestroyEffectTests : public SpawningFixture {
protected:
    void SetUp() override {
        // One template is written per effect type, before the level starts. In the format string a
        // doubled brace yields a single one and {0} is the type's name, so Mine gives
        // templates/leaving/Mine.json, an object named LeavingMine whose _effectType is Mine.
        for (const auto& [type, name] : Brennic::GetMembers<DestroyEffect::EffectType>()) {
            WriteContent(fmt::format("templates/leaving/{}.json", name),
                         fmt::format(R"({{"name": "Leaving{0}", "components": [
                             {{"type": "Entity", "_type": "CombatTarget"}},
                             {{"type": "DestroyEffect", "_effectType": "{0}"}}]}})",
                                     name));
        }
        Start(0, 4);
        effects.GetParent().SetOffset(Offset);
        BeInPlay();
    }

    // Bursts need both parts: the initialized flag lets objects learn their cells, and the Process
    // state lets their destruction show. Later tests take away one or the other.
    void BeInPlay() {
        Get<GameStateController>().SetLevelInitialized(true);
        SetState(GameplayStateType::Process);
    }

    // An object with that effect registered on the cells (the first one holds it), started.
    Engine::SceneObject& MakeOn(std::string_view effect, const std::vector<LevelCell*>& cells) {
        Engine::SceneObject& object = Place(fmt::format("templates/leaving/{}", effect), *cells.front());
        // Place has already put the object on the first cell, so the loop starts at the second and
        // registers the same object there. The frame that follows is what starts it.
        for (size_t i = 1; i < cells.size(); ++i) cells[i]->PlaceObject(&object, false, true);
        _app.RunFrames(1);
        return object;
    }
    // The same, standing on no cell, at `position`.
    Engine::SceneObject& MakeAt(std::string_view effect, const glm::vec3& position) {
        auto made = GetAssets().LoadNow<Engine::Template>(fmt::format("templates/leaving/{}", effect));
        Engine::SceneObject& object = Engine::Instantiate(*made, GetGameScene());
        object.GetTransform().SetPosition(position);
        _app.RunFrames(1);
        return object;
    }

    struct Burst {
        double time;
        glm::vec3 position;
    };
    // Destroys the object and records, for `seconds`, when each effect of the kind began and where; effects that
    // were playing before do not count.
    std::vector<Burst> DestroyAndRecord(Engine::SceneObject& object, VfxType type, double seconds = 0.35) {
        // The snapshot has to come before Destroy, or a burst started by the destruction itself
        // would be taken for an old one.
        std::set<Engine::SceneObject*> seen;
        for (Engine::SceneObject* effect : effects.GetPlaying(type)) seen.insert(effect);
        object.Destroy();
        std::vector<Burst> bursts;
        // The default 0.35 seconds covers a border's two waits of a tenth each, with room for the
        // frames they overrun by.
        for (double end = Now() + seconds; Now() < end;) {
            _app.RunFrames(1);
            std::vector<Engine::SceneObject*> playing = effects.GetPlaying(type);
            // Effects that have stopped are forgotten, so if the same object is played again later
            // it counts as a new burst.
            std::erase_if(seen, [&](Engine::SceneObject* effect) {
                return std::find(playing.begin(), playing.end(), effect) == playing.end();
            });
            for (Engine::SceneObject* effect : playing) {
                // The insertion succeeds only for an effect not seen before, so each burst is
                // recorded once, with the time after the frame in which it showed up.
                if (seen.insert(effect).second) bursts.push_back({Now(), effect->GetTransform().GetPosition()});
            }
        }
        return bursts;
    }

    [[nodiscard]] double Now() { return _app.Get().GetTime().GetTime(); }
    [[nodiscard]] static glm::vec3 At(LevelCell& cell) { return cell.GetTransform().GetPosition(); }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
    EXPECT_NEAR(actual.z, expected.z, Near);
}

TEST_F(DestroyEffectTests, AnObjectDestroyedInPlayBurstsWhereItStoodWithTheEffectOfItsKind) {
    struct Case {
        const char* effect;
        VfxType type;
    };
    const Case cases[] = {{"Spawner", VfxType::ExplosionSpawner},
                          {"Zombie", VfxType::ZombieDeath},
                          {"Container", VfxType::DestroyContainer}};
    Engine::SceneObject& quiet = MakeOn("None", {&Cell(5, 2)});
    quiet.Destroy();
    _app.RunFrames(20);
    // Looks at effects of every kind, so a wrong one would be noticed too.
    EXPECT_TRUE(effects.GetPlaying().empty()) << "an object without an effect leaves quietly";

    int column = 0;
    for (const Case& c : cases) {
        LevelCell& cell = Cell(column++, 2);
        std::vector<Burst> bursts = DestroyAndRecord(MakeOn(c.effect, {&cell}), c.type);
        ASSERT_EQ(bursts.size(), 1u) << c.effect;
        ExpectNear(bursts[0].position, At(cell) + Offset);
        // The burst is still playing when the recording ends. Other tests rely on this when they
        // look for leftovers only after DestroyAndRecord returns.
        EXPECT_EQ(effects.GetPlaying(c.type).size(), 1u) << c.effect;
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DestroyEffectTests, ABorderBurstsAtItsLeftEndThenATenthLaterHalfwayThenAnotherTenthLaterAtItsRightEnd) {
    for (const char* effect : {"DestroyBorder", "OpeningBorder"}) {
        SCOPED_TRACE(effect);
        VfxType type = std::string_view(effect) == "DestroyBorder" ? VfxType::DestroyBorder : VfxType::OpeningBorder;
        // Each border gets a row of its own, so the second is not laid over the cells of the
        // first.
        int row = type == VfxType::DestroyBorder ? 1 : 2;
        // Registered from the middle out: the effect goes by the cells' places, not by their order.
        Engine::SceneObject& border = MakeOn(effect, {&Cell(4, row), &Cell(2, row), &Cell(6, row), &Cell(3, row)});
        std::vector<Burst> bursts = DestroyAndRecord(border, type);
        ASSERT_EQ(bursts.size(), 3u);
        ExpectNear(bursts[0].position, At(Cell(2, row)) + Offset);
        // Halfway means between the end cells, not the average of all of them: columns 4, 2, 6 and
        // 3 average 3.75, while the ends 2 and 6 meet at 4.
        ExpectNear(bursts[1].position, (At(Cell(2, row)) + At(Cell(6, row))) * 0.5f + Offset);
        ExpectNear(bursts[2].position, At(Cell(6, row)) + Offset);
        // Each wait ends in the first frame at or past its tenth of a second.
        const double frame = ::Testing::TestApplication::FrameStep;
        // Gaps are measured from burst to burst, so the second wait counts from when the middle
        // burst was seen. The 1e-9 absorbs rounding in the summed frame times.
        EXPECT_GE(bursts[1].time - bursts[0].time, 0.1 - 1e-9);
        EXPECT_LT(bursts[1].time - bursts[0].time, 0.1 + frame + 1e-9);
        EXPECT_GE(bursts[2].time - bursts[1].time, 0.1 - 1e-9);
        EXPECT_LT(bursts[2].time - bursts[1].time, 0.1 + frame + 1e-9);
    }

    // A border of one cell bursts three times on that cell.
    std::vector<Burst> single = DestroyAndRecord(MakeOn("DestroyBorder", {&Cell(8, 3)}), VfxType::DestroyBorder);
    ASSERT_EQ(single.size(), 3u);
    for (const Burst& burst : single) ExpectNear(burst.position, At(Cell(8, 3)) + Offset);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DestroyEffectTests, AFactoryOnTwoCellsSideBySideOpensBetweenThemAtItsOwnHeight) {
    Engine::SceneObject& factory = MakeOn("Mine", {&Cell(3, 1), &Cell(4, 1)});
    // The factory's pivot stands off the cells' line and above the ground; only its height counts.
    factory.GetTransform().SetPosition(At(Cell(3, 1)) + glm::vec3(0.2f, 0.4f, 0.5f));
    std::vector<Burst> bursts = DestroyAndRecord(factory, VfxType::OpeningMine);
    ASSERT_EQ(bursts.size(), 1u);
    glm::vec3 between = (At(Cell(3, 1)) + At(Cell(4, 1))) * 0.5f;
    // x and z come from the two cells and y from the factory, so the burst is expected at a height
    // of 0.4 + 0.3 = 0.7. The pivot's shifts of 0.2 and 0.5 must leave no trace.
    ExpectNear(bursts[0].position, glm::vec3(between.x, 0.4f, between.z) + Offset);
}

TEST_F(DestroyEffectTests, AnObjectOnNoCellPlaysItsFactoryOrBorderEffectAtItsOwnPosition) {
    const glm::vec3 where{1.5f, 0.25f, 2.5f};
    std::vector<Burst> mine = DestroyAndRecord(MakeAt("Mine", where), VfxType::OpeningMine);
    ASSERT_EQ(mine.size(), 1u);
    ExpectNear(mine[0].position, where + Offset);

    std::vector<Burst> border = DestroyAndRecord(MakeAt("OpeningBorder", where), VfxType::OpeningBorder);
    // Without cells there are no ends to go between, yet the border still bursts three times, each
    // at the object's own position.
    ASSERT_EQ(border.size(), 3u);
    for (const Burst& burst : border) ExpectNear(burst.position, where + Offset);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(DestroyEffectTests, NothingPlaysForAnObjectDestroyedOutsidePlay) {
    for (GameplayStateType state : {GameplayStateType::Loading, GameplayStateType::Pause,
                                    GameplayStateType::SimulateTime, GameplayStateType::Tutorial}) {
        SCOPED_TRACE(Engine::GetEnumName(state));
        // The previous turn left the game in another state. Going back to play first means both
        // objects start normally, so the silence can only come from the state they are destroyed
        // in.
        BeInPlay();
        Engine::SceneObject& zombie = MakeOn("Zombie", {&Cell(1, 1)});
        Engine::SceneObject& border = MakeOn("DestroyBorder", {&Cell(3, 1), &Cell(4, 1)});
        SetState(state);
        zombie.Destroy();
        EXPECT_TRUE(DestroyAndRecord(border, VfxType::DestroyBorder).empty());
        // The zombie was destroyed before the recording began and its kind was not recorded; this
        // check over all kinds covers it, since a burst would still be playing.
        EXPECT_TRUE(effects.GetPlaying().empty());
    }
}

TEST_F(DestroyEffectTests, AnObjectLearnsItsCellsOnlyOnceTheLevelIsInitialized) {
    // The state stays Process, so only the missing flag can keep the first object quiet.
    Get<GameStateController>().SetLevelInitialized(false);
    Engine::SceneObject& early = MakeOn("Zombie", {&Cell(1, 1)});
    Engine::SceneObject& waiting = MakeOn("Mine", {&Cell(3, 2), &Cell(4, 2)});
    // Destroyed in play, but before the level was ready: its cells were never known.
    EXPECT_TRUE(DestroyAndRecord(early, VfxType::ZombieDeath).empty());

    // The other one learns its cells when the level is ready, and keeps them although they change hands.
    Get<GameStateController>().SetLevelInitialized(true);
    // This frame must come before the cells are cleared: it is when the waiting object learns
    // them. Cleared sooner, they would no longer lead to it.
    _app.RunFrames(1);
    Cell(3, 2).ClearCell();
    Cell(4, 2).ClearCell();
    std::vector<Burst> bursts = DestroyAndRecord(waiting, VfxType::OpeningMine);
    ASSERT_EQ(bursts.size(), 1u);
    glm::vec3 between = (At(Cell(3, 2)) + At(Cell(4, 2))) * 0.5f;
    // Only x and z are compared, because a factory's height is its own and not that of its cells.
    EXPECT_NEAR(bursts[0].position.x, between.x, Near);
    EXPECT_NEAR(bursts[0].position.z, between.z, Near);
}

TEST_F(DestroyEffectTests, AParcelMadeInPlayLandsInAPuffOnItsCellAndOneMadeWhileLoadingLandsQuietly) {
    SetState(GameplayStateType::Loading);
    (void)Finish(GetSpawning().SpawnTask(SpawnerContentType::Unit, &Cell(1, 0), 1));
    EXPECT_TRUE(effects.GetPlaying().empty());

    // The initialized flag has been set since SetUp, so the state is all that differs between the
    // two parcels.
    SetState(GameplayStateType::Process);
    (void)Finish(GetSpawning().SpawnTask(SpawnerContentType::Unit, &Cell(2, 0), 1));
    std::vector<Engine::SceneObject*> landing = effects.GetPlaying(VfxType::CreateSpawner);
    ASSERT_EQ(landing.size(), 1u);
    ExpectNear(landing[0]->GetTransform().GetPosition(), At(Cell(2, 0)) + Offset);
    // One effect among all kinds means the landing set off nothing else, and the parcel made while
    // loading did not burst late.
    EXPECT_EQ(effects.GetPlaying().size(), 1u);
}

}  // namespace
}  // namespace Gameplay::Testing
