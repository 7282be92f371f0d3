/*
 * Plays the real game through its level changes and reads the state service, the entity world, the
 * spawning clocks and the level object at each stage. LevelProgress::LoadLevel starts a change:
 * the old level is torn down inside the call, its objects go at the end of the frame, and later
 * frames build the next one. Play begins only when the state becomes Process, which LevelLoaded
 * announces. A second fixture runs the same path over a content copy with one damaged template, to
 * see that a failed build leaves the game in loading and able to go on.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameLoopFlow.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "engine/core/Ref.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "field/ecs/EcsController.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/InputSystem.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/spawning/SpawningSystem.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"

// The life of a level in the real game: how the first level comes up, what the loop does and does not do outside
// play, and the change from one level to the next.
namespace Testing {
namespace {

using Brennic::GlobalEventType;
using Gameplay::GameplayStateType;
using Json = nlohmann::json;

class GameplayControllerFlowTests : public GameLoopFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    GameplayControllerFlowTests() : GameLoopFlow(Player::SeenEveryLesson) {}

    // Counts the raises of a global event until the test ends.
    class EventCounter {
    public:
        // The counter's own address is the subscription key, and the handler captures it too, so a
        // counter must stay where it was made; that is why copying is deleted.
        EventCounter(Brennic::GlobalEventsSystem& events, GlobalEventType type) : _events(events), _type(type) {
            _events.Subscribe(type, this, [this] { ++count; });
        }
        // Without this the events service, which outlives the counter, would keep a handler that
        // writes to a dead object.
        ~EventCounter() { _events.Unsubscribe(_type, this); }
        EventCounter(const EventCounter&) = delete;
        EventCounter& operator=(const EventCounter&) = delete;

        int count = 0;

    private:
        Brennic::GlobalEventsSystem& _events;
        GlobalEventType _type;
    };

    // Asked for anew at each call, because a level change takes the world away and a later one
    // replaces it. The result is null in between.
    [[nodiscard]] Engine::EcsWorld* GetWorld() { return Service<Gameplay::EcsController>().GetWorld(); }
    [[nodiscard]] Gameplay::Level* GetLevel() { return Service<Gameplay::LevelReference>().GetValue(); }
};

TEST_F(GameplayControllerFlowTests, TheFirstLevelIsBuiltInLoadingThenPlayedInProcessWithOneLevelLoaded) {
    RunUntilGameScene();
    auto& events = Service<Brennic::GlobalEventsSystem>();
    auto& state = Service<Gameplay::GameStateController>();
    // A snapshot taken inside the event handler. Reading the services after the frame would not
    // show what a listener finds at the moment of the announcement.
    struct Moment {
        GameplayStateType state;
        bool initialized;
        bool hasWorld;
        bool hasLevel;
    };
    std::vector<Moment> loaded;
    events.Subscribe(GlobalEventType::LevelLoaded, &loaded, [&] {
        loaded.push_back(
            {state.GetCurrentState(), state.IsLevelInitialized(), GetWorld() != nullptr, GetLevel() != nullptr});
    });

    int framesInLoading = 0;
    // The second function holds the checks for the frames spent waiting: until the level is
    // initialized the state stays Loading and nothing has been announced.
    RunFramesUntil([&] { return state.IsLevelInitialized(); },
                   [&] {
                       EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Loading);
                       EXPECT_TRUE(loaded.empty());
                       ++framesInLoading;
                   });
    // With no waiting frame the checks above would never have run, and the test would pass without
    // having seen the loading.
    EXPECT_GT(framesInLoading, 0);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].state, GameplayStateType::Process) << "the level is announced once it is in play";
    EXPECT_TRUE(loaded[0].initialized);
    EXPECT_TRUE(loaded[0].hasWorld) << "the entity world exists before play starts";
    EXPECT_TRUE(loaded[0].hasLevel);
    EXPECT_EQ(GetPreferences().GetInt("FirstStart"), 1) << "the very first start is remembered";

    driver.Wait(1);
    EXPECT_EQ(loaded.size(), 1u) << "announced once";
    EXPECT_EQ(GetState(), GameplayStateType::Process);
    EXPECT_EQ(driver.GetErrorCount(), 0u);
    // The handler refers to locals of this test, so it has to go before they do.
    events.Unsubscribe(GlobalEventType::LevelLoaded, &loaded);
}

TEST_F(GameplayControllerFlowTests, ALaterStartLeavesTheFirstStartMarkAsItWas) {
    // Only the mark's presence counts: a later run, or a level change, writes nothing over it.
    GetPreferences().SetInt("FirstStart", 7);
    // The mark is already 7 when the level comes up, a value that a fresh write of 1 would visibly
    // replace.
    Do("ready");
    EXPECT_EQ(GetPreferences().GetInt("FirstStart"), 7);
    Service<Gameplay::LevelProgress>().LoadLevel(1);
    Do("ready");
    EXPECT_EQ(GetPreferences().GetInt("FirstStart"), 7);
}

TEST_F(GameplayControllerFlowTests, NothingOfPlayRunsOutsideProcess) {
    Do("ready");
    auto& state = Service<Gameplay::GameStateController>();
    auto& spawning = Service<Gameplay::SpawningSystem>();
    Gameplay::Mine* shelter = GetLevel()->GetMines().at(0).TryGet();
    ASSERT_NE(shelter, nullptr);
    // A zombie whose object goes while the loop stands still: only a run of the entity systems removes its entity.
    Engine::SceneObject* zombie = Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({4, 6}).GetEntityObject();
    ASSERT_NE(zombie, nullptr);
    // The entity handle is taken before the object is destroyed, since afterwards there is no
    // object left to ask for it. The handle alone is enough for the world's IsAlive.
    Engine::EcsEntity zombieEntity;
    ASSERT_TRUE(zombie->GetComponent<Gameplay::Entity>()->GetEcsEntity()->TryGetEntity(zombieEntity));
    zombie->Destroy();

    for (GameplayStateType still : {GameplayStateType::Loading, GameplayStateType::Pause,
                                    GameplayStateType::SimulateTime, GameplayStateType::Tutorial}) {
        SCOPED_TRACE(Engine::GetEnumName(still));
        state.SetCurrentState(still);
        // The clocks are read again for each state, after it is set, so each pass compares only
        // its own two seconds.
        const float freeClock = spawning.GetTimer();
        const float specialClock = spawning.GetSpecialTimer();
        const float mining = shelter->GetTimer();
        driver.Wait(2);
        // Exact equality is meant here: a clock that is not advanced keeps the very same float.
        EXPECT_EQ(spawning.GetTimer(), freeClock);
        EXPECT_EQ(spawning.GetSpecialTimer(), specialClock);
        EXPECT_EQ(shelter->GetTimer(), mining) << "the factories stand still";
        EXPECT_TRUE(GetWorld()->IsAlive(zombieEntity)) << "the entity systems stand still";
    }

    state.SetCurrentState(GameplayStateType::Process);
    const float freeClock = spawning.GetTimer();
    const float specialClock = spawning.GetSpecialTimer();
    const float mining = shelter->GetTimer();
    // A single frame, to show that the removal left over from the still states happens in the
    // first run and not some time later.
    driver.RunFrames(1);
    EXPECT_FALSE(GetWorld()->IsAlive(zombieEntity)) << "the first run of play removes it";
    driver.Wait(2);
    EXPECT_GT(spawning.GetTimer(), freeClock);
    EXPECT_GT(spawning.GetSpecialTimer(), specialClock);
    // Only a change is asked of the factory's timer, while the spawning clocks must have grown.
    EXPECT_NE(shelter->GetTimer(), mining);
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(GameplayControllerFlowTests, ALevelChangeTakesTheOldLevelAwayAndStartsTheNextOneAfresh) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    ASSERT_EQ(Ask("state")["purchased"], 1);
    ASSERT_EQ(Ask("state")["unitsCount"], 1);
    // These references do not keep their objects alive: they turn false once the object is gone,
    // which lets the test tell a queued destruction from a finished one.
    Engine::Ref<Engine::SceneObject> oldLevel(&GetLevel()->GetObject());
    Engine::Ref<Engine::SceneObject> unit(
        Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({7, 3}).GetEntityObject());
    ASSERT_TRUE(unit);
    // This object stands outside the level, so taking the level down does not remove it and its
    // entries can go only if the tables themselves are emptied.
    Engine::SceneObject& outsideTheLevel = MakeStaleTableEntries();
    // Both counters start after the first level is up, so its LevelLoaded is not counted and each
    // is expected to reach exactly 1.
    EventCounter loaded(Service<Brennic::GlobalEventsSystem>(), GlobalEventType::LevelLoaded);
    EventCounter leaving(Service<Brennic::GlobalEventsSystem>(), GlobalEventType::LoadNextLevel);

    // The argument is an index from 0, so 1 asks for the level that the state reports as 2 and
    // whose object name begins with Level02.
    Service<Gameplay::LevelProgress>().LoadLevel(1);
    // All of the change happens inside the call.
    EXPECT_EQ(leaving.count, 1);
    EXPECT_EQ(GetState(), GameplayStateType::Loading);
    EXPECT_FALSE(Service<Gameplay::GameStateController>().IsLevelInitialized());
    EXPECT_EQ(GetWorld(), nullptr) << "the old level's world is gone";
    // Queued but not yet gone: the reference can still be followed here, and only the next frame
    // makes it false.
    EXPECT_TRUE(oldLevel->IsDestroyQueued());
    EXPECT_EQ(CountTablesRemembering(outsideTheLevel), 0) << "the component tables are emptied";
    // Asked before any frame runs, so these zeros come from the teardown and not from the next
    // level's start.
    Json between = Ask("state");
    EXPECT_EQ(between["coins"], "0");
    EXPECT_EQ(between["coinsTotal"], "0");
    EXPECT_EQ(between["purchased"], 0);
    EXPECT_EQ(between["unitsCount"], 0);
    EXPECT_EQ(Service<Gameplay::SpawningSystem>().GetTimer(), 0.0f) << "the spawners' clocks start again";
    EXPECT_EQ(Service<Gameplay::SpawningSystem>().GetSpecialTimer(), 0.0f);

    driver.RunFrames(1);
    EXPECT_FALSE(oldLevel) << "the level goes at the end of the frame, with everything on it";
    EXPECT_FALSE(unit);

    Do("ready");
    Json state = Ask("state");
    EXPECT_EQ(state["state"], "Process");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(leaving.count, 1);
    for (const Json& object : state["objects"]) EXPECT_NE(object["type"], "Unit") << object;
    // A position of 0 means the name begins with Level02; whatever follows it does not matter.
    EXPECT_EQ(GetLevel()->GetObject().GetName().find("Level02"), 0u) << GetLevel()->GetObject().GetName();
    // Made by this test outside the level, so no level change takes it away.
    outsideTheLevel.Destroy();
}

TEST_F(GameplayControllerFlowTests, ALevelChangeInTheMiddleOfADragLeavesTheHandFree) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    Do("hold 7 3 6 6");
    // Makes sure a drag is really under way; otherwise the check after the change would prove
    // nothing.
    ASSERT_TRUE(Service<Gameplay::InputSystem>().IsDragAndDrop());
    Service<Gameplay::LevelProgress>().LoadLevel(0);
    EXPECT_FALSE(Service<Gameplay::InputSystem>().IsDragAndDrop());
    // The pointer is still down from the hold, although the drag has already ended, so this
    // release must pass without an effect or an error.
    Do("release");
    Do("ready");
    // The level change took the coins back to zero, so the second unit needs new ones.
    Service<Gameplay::SoftCurrencySystem>().Add(Brennic::BigInteger(1000));
    BuyUnitAt(7, 3);
    Do("drag 7 3 6 6");
    Do("wait 0.5");
    EXPECT_EQ(Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({6, 6}).GetType(), Gameplay::ObjectType::Unit)
        << "the new level takes drags";
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(GameplayControllerFlowTests, ALevelChangeWhileTheMainViewIsHiddenWaitsInLoadingUntilItShows) {
    RunUntilGameScene();
    // Raised before the first level is ready, to show that hiding the view does not delay that
    // one.
    Raise(GlobalEventType::MainViewHide);
    Do("ready");
    EXPECT_EQ(GetState(), GameplayStateType::Process) << "the first level never waits for the main view";

    Service<Gameplay::LevelProgress>().LoadLevel(1);
    driver.Wait(3);
    EXPECT_EQ(GetState(), GameplayStateType::Loading);
    EXPECT_FALSE(Service<Gameplay::GameStateController>().IsLevelInitialized());
    // The world exists while the level is not yet initialized, so only the last step, the start of
    // play, is waiting for the view.
    EXPECT_NE(GetWorld(), nullptr) << "everything but play is ready";
    driver.Pause();
    driver.Resume();
    EXPECT_EQ(GetState(), GameplayStateType::Loading) << "a resume does not start play before the level is ready";

    Raise(GlobalEventType::MainViewShow);
    // One frame is enough, since everything else was built during the wait.
    driver.RunFrames(1);
    EXPECT_EQ(GetState(), GameplayStateType::Process);
    EXPECT_TRUE(Service<Gameplay::GameStateController>().IsLevelInitialized());

    // A hide followed by a show must leave no trace; if the hide were remembered, the next change
    // would stay in Loading.
    Raise(GlobalEventType::MainViewHide);
    Raise(GlobalEventType::MainViewShow);
    Service<Gameplay::LevelProgress>().LoadLevel(2);
    Do("ready");
    EXPECT_EQ(GetState(), GameplayStateType::Process) << "a view shown again does not hold the next level";
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

// The game over a copy of its content in which the second level's template cannot be read.
class BrokenLevelFlowTests : public ::testing::Test {
protected:
    // The members are built in the order they are declared: the log first, to catch errors from
    // the start, then the folders, which must exist before the driver's settings are worked out,
    // and last the commands, which need the driver.
    BrokenLevelFlowTests()
        : driver({.dataFolder = data.GetPath() / "data", .contentFolder = CopyContentWithBrokenLevel()}),
          commands(driver) {}

    std::filesystem::path CopyContentWithBrokenLevel() {
        std::filesystem::path copy = content.GetPath() / "content";
        std::filesystem::copy(Driver::FindContentFolder(), copy, std::filesystem::copy_options::recursive);
        // The text breaks off inside the components array, so it is not valid JSON and reading the
        // template fails. Only the copy is touched; the real content stays whole.
        content.Write("content/templates/levels/Level02.json", R"({"name": "Level02", "components": [)");
        return copy;
    }

    void Do(std::string_view command) { EXPECT_EQ(commands.Execute(command), R"({"ok":true})") << command; }

    LogCapture log;
    ScratchFolder data;
    ScratchFolder content;
    Driver driver;
    CommandLoop commands;
};

TEST_F(BrokenLevelFlowTests, ALevelThatCannotBeBuiltIsLoggedWithItsNumberAndTheGameStaysInLoading) {
    Do("ready");
    auto* progress = GameProbe(driver.GetApplication()).Find<Gameplay::LevelProgress>();
    auto* state = GameProbe(driver.GetApplication()).Find<Gameplay::GameStateController>();
    // Find gives a pointer, so both are checked before use.
    ASSERT_TRUE(progress && state);
    EXPECT_EQ(driver.GetErrorCount(), 0u) << "the first level is whole";

    // Index 1 is the damaged Level02, which the log line calls Level 2, counting from one.
    progress->LoadLevel(1);
    driver.Wait(3);
    EXPECT_EQ(state->GetCurrentState(), GameplayStateType::Loading);
    EXPECT_FALSE(state->IsLevelInitialized());
    // How many errors one failed build logs is left open; the line that matters is looked for by
    // its text.
    EXPECT_GE(driver.GetErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("Level 2 could not be initialized")) << "the line names the level";

    // Index 2 has an undamaged template, so reaching Process shows that the failed build left
    // nothing behind that blocks the next.
    progress->LoadLevel(2);
    Do("ready");
    EXPECT_EQ(state->GetCurrentState(), GameplayStateType::Process) << "the next level change recovers";
}

}  // namespace
}  // namespace Testing
