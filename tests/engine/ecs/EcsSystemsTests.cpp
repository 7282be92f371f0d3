/*
 * Checks how a list of systems is set up, run and taken down, and how its fields are filled from
 * the world and from shared objects. The order is Add, then Inject, then Init, Run and Destroy;
 * Init does the injection itself when Inject was not called. Small systems report what happened
 * through a journal, a vector of counts or a pointer to themselves, all owned by the test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {
namespace {

// Only declared: systems must be able to ask for them all the same.
struct LevelGrid;
// No test passes one to Inject, so a system that asks for it cannot be set up.
struct NeverGiven;

struct Health {
    int points = 0;
};
struct Unit {};
struct Dead {};
struct DragEvent {};
struct Settings {
    int speed = 0;
};

using Journal = std::vector<std::string>;

// Writes each hook, and its own destruction, to a journal it does not own. The journal must
// outlive the systems, so tests declare it before them.
class JournalingSystem : public IEcsSystem {
public:
    JournalingSystem(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    ~JournalingSystem() override { _journal.push_back("~" + _name); }

    void Init(EcsSystems&) override { _journal.push_back(_name + ".Init"); }
    void Run(EcsSystems&) override { _journal.push_back(_name + ".Run"); }
    void Destroy(EcsSystems&) override { _journal.push_back(_name + ".Destroy"); }

private:
    Journal& _journal;
    std::string _name;
};

TEST(EcsSystems, HooksRunInListOrderAndDestroyFreesAfterEveryHook) {
    Journal journal;
    EcsWorld world;
    {
        EcsSystems systems(world);
        systems.Add<JournalingSystem>(journal, "A").Add<JournalingSystem>(journal, "B");
        systems.Init();
        systems.Run();
        systems.Run();
        systems.Destroy();
        // Hooks run in the order of adding, Destroy included, while the systems are freed in
        // reverse and only after the last Destroy hook.
        EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "A.Run", "B.Run", "A.Run", "B.Run", "A.Destroy", "B.Destroy",
                                    "~B", "~A"}));
        // Emptied so that anything written when the scope ends stands out: after an explicit
        // Destroy, the destructor must do nothing more.
        journal.clear();
    }
    EXPECT_TRUE(journal.empty()) << "destroyed twice";

    {
        EcsSystems systems(world);
        systems.Add<JournalingSystem>(journal, "C");
        // Destroy is not called here, so the end of the scope has to run the hook and free the
        // system.
        systems.Init();
    }
    EXPECT_EQ(journal, (Journal{"C.Init", "C.Destroy", "~C"}));
}

class FailingInit : public IEcsSystem {
public:
    void Init(EcsSystems&) override { throw std::runtime_error("no level"); }
};

TEST(EcsSystems, DestroyAfterAFailedInitCallsOnlyTheSystemsThatStarted) {
    Journal journal;
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add<JournalingSystem>(journal, "A").Add<FailingInit>().Add<JournalingSystem>(journal, "C");

    // An exception from Init reaches the caller, unlike one from Run, which is logged. C comes
    // after the failing system, so it is never initialised; it gets no Destroy hook but is still
    // freed.
    EXPECT_THROW(systems.Init(), std::runtime_error);
    EXPECT_THROW(systems.Run(), InvalidOperationError);
    systems.Destroy();

    EXPECT_EQ(journal, (Journal{"A.Init", "A.Destroy", "~C", "~A"}));
}

class FailingRun : public IEcsSystem {
public:
    void Run(EcsSystems&) override { throw std::runtime_error("bad move"); }
};

TEST(EcsSystems, ExceptionInRunIsLoggedOnceAndLaterSystemsStillRun) {
    Journal journal;
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add<FailingRun>().Add<JournalingSystem>(journal, "B");
    systems.Init();
    // The counter is shared by the whole process and may already be above zero, so only the
    // difference is checked.
    const uint64_t errorsBefore = Log::GetErrorCount();

    systems.Run();

    EXPECT_EQ(Log::GetErrorCount(), errorsBefore + 1);
    EXPECT_EQ(journal, (Journal{"B.Init", "B.Run"}));
}

TEST(EcsSystems, CallsOutOfOrderThrow) {
    EcsWorld world;
    EcsSystems systems(world);
    EXPECT_THROW(systems.Run(), InvalidOperationError);
    // Injecting closes the list: a second Inject and a further Add both throw, but Init is still
    // allowed once.
    systems.Inject();
    EXPECT_THROW(systems.Inject(), InvalidOperationError);
    EXPECT_THROW(systems.Add<FailingRun>(), InvalidOperationError);
    systems.Init();
    EXPECT_THROW(systems.Init(), InvalidOperationError);
    systems.Destroy();
    EXPECT_THROW(systems.Run(), InvalidOperationError);
}

// Counts the drag events it sees each turn and may send one.
class DragSystem : public IEcsSystem {
public:
    DragSystem(std::vector<size_t>& seen, bool sends) : _seen(seen), _sends(sends) {}

    void Run(EcsSystems& systems) override {
        // Counted before sending, so a system never sees the drag it sends in the same turn.
        _seen.push_back(_drags->GetCount());
        if (_sends) _drags->Add(systems.GetWorld().NewEntity());
    }

private:
    std::vector<size_t>& _seen;
    bool _sends;
    EcsPoolRef<DragEvent> _drags;
};

TEST(EcsSystems, OneFrameDeletionHappensAtItsPlaceInTheOrder) {
    std::vector<size_t> early, sender, middle, late, lateSender;
    EcsWorld world;
    EcsSystems systems(world);
    // First frame: early sees 0, sender adds one, middle sees 1, the deletion leaves none, late
    // sees 0 and lateSender adds one. Second frame: early sees that 1, sender makes it 2 for
    // middle, and after the deletion lateSender again leaves one.
    systems.Add<DragSystem>(early, false)
        .Add<DragSystem>(sender, true)
        .Add<DragSystem>(middle, false)
        .DeleteOneFrame<DragEvent>()
        .Add<DragSystem>(late, false)
        .Add<DragSystem>(lateSender, true);
    systems.Init();

    systems.Run();
    systems.Run();

    // A drag sent after the deletion lives until the deletion of the next frame.
    EXPECT_EQ(early, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(middle, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(late, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(world.GetPool<DragEvent>().GetCount(), 1u);
}

TEST(EcsSystems, DestroyingTheWorldFirstStopsRunAndSkipsTheDestroyHooks) {
    Journal journal;
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add<JournalingSystem>(journal, "A");
    systems.Init();
    world.Destroy();
    const uint64_t errorsBefore = Log::GetErrorCount();

    EXPECT_THROW(systems.Run(), InvalidOperationError);
    systems.Destroy();

    // The two calls after the baseline log one error between them. The Destroy hook is skipped
    // because its world is gone, but the system is still freed.
    EXPECT_EQ(Log::GetErrorCount(), errorsBefore + 1);
    EXPECT_EQ(journal, (Journal{"A.Init", "~A"}));
}

// Asks for every kind of field; Init heals the living units by the settings' speed.
class MoveSystem : public IEcsSystem {
public:
    // Add returns the list for chaining, not the new system, so the constructor hands out its own
    // address. The pointer is good only until the systems are destroyed.
    explicit MoveSystem(MoveSystem*& self) { self = this; }

    void Init(EcsSystems&) override {
        // Relies on the fields being filled before any Init hook runs. The filter includes Health,
        // so Get cannot fail for a visited unit.
        for (EcsEntity unit : alive) health->Get(unit).points += settings->speed;
    }

    EcsPoolRef<Health> health;
    EcsFilterRef<Inc<Unit, Health>, Exc<Dead>> alive;
    EcsShared<LevelGrid> grid;
    EcsShared<const Settings> settings;
};

class SettingsReader : public IEcsSystem {
public:
    explicit SettingsReader(SettingsReader*& self) { self = this; }

    EcsShared<Settings> settings;
};

TEST(EcsSystems, InjectGivesEachSystemItsPoolsFiltersAndTheSharedObjectOfEachType) {
    EcsWorld world;
    const EcsEntity living = world.NewEntity();
    const EcsEntity fallen = world.NewEntity();
    for (EcsEntity unit : {living, fallen}) {
        world.GetPool<Unit>().Add(unit);
        world.GetPool<Health>().Add(unit).points = 10;
    }
    world.GetPool<Dead>().Add(fallen);
    // A grid is never built here: its address is all that travels.
    alignas(8) char gridStorage[8]{};
    auto* grid = reinterpret_cast<LevelGrid*>(gridStorage);
    Settings settings{5};
    const Settings& settingsView = settings;
    MoveSystem* mover = nullptr;
    SettingsReader* reader = nullptr;

    EcsSystems systems(world);
    systems.Add<MoveSystem>(mover).Add<SettingsReader>(reader);
    // Shared objects may be passed by reference or by pointer. Settings goes in as const and is
    // found by both the const and the non-const field, so constness plays no part in the match.
    systems.Inject(settingsView, grid);
    systems.Init();

    EXPECT_EQ(&*mover->health, &world.GetPool<Health>());
    EXPECT_EQ(&*mover->grid, grid);
    EXPECT_EQ(&*mover->settings, &settings);
    EXPECT_EQ(&*reader->settings, &settings);
    // 10 points plus the speed of 5. The fallen unit is excluded by Dead and keeps its 10.
    EXPECT_EQ(world.GetPool<Health>().Get(living).points, 15);
    EXPECT_EQ(world.GetPool<Health>().Get(fallen).points, 10);
}

class NeedsNeverGiven : public IEcsSystem {
public:
    EcsShared<NeverGiven> missing;
};

// A pair for showing that shared objects are matched by exact type: a Derived does not satisfy a
// field that asks for its Base.
struct Base {};
struct Derived : Base {};

class NeedsBase : public IEcsSystem {
public:
    EcsShared<Base> base;
};

// Runs `inject` on fresh systems holding one `TSystem` and expects an error that names every part of `words`.
template <class TSystem, class TInject>
void ExpectInjectError(TInject inject, const std::vector<std::string>& words) {
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add<TSystem>();
    try {
        // Only InvalidOperationError is caught below, so an error of another type escapes and
        // fails the test.
        inject(systems);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& error) {
        for (const std::string& word : words) {
            EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
        }
    }
}

TEST(EcsSystems, InjectFailsNamingTheTypeWhenASharedObjectIsMissingOrAmbiguous) {
    Settings settings;
    Settings other;
    Derived derived;
    ExpectInjectError<NeedsNeverGiven>([](EcsSystems& systems) { systems.Inject(); },
                                       {"NeverGiven", "NeedsNeverGiven"});
    ExpectInjectError<NeedsNeverGiven>([&](EcsSystems& systems) { systems.Inject(settings); }, {"NeverGiven"});
    // No Inject call here: Init resolves the fields itself and must report the missing object in
    // the same way.
    ExpectInjectError<NeedsNeverGiven>([](EcsSystems& systems) { systems.Init(); }, {"NeverGiven"});
    ExpectInjectError<NeedsBase>([&](EcsSystems& systems) { systems.Inject(derived); }, {"Base", "NeedsBase"});
    // One object is passed by reference and one by pointer, yet both count as Settings. The error
    // must name the duplicate, although the system never asks for that type.
    ExpectInjectError<NeedsBase>([&](EcsSystems& systems) { systems.Inject(settings, &other); }, {"two", "Settings"});
    // The cast gives the null pointer a type, without which the message could not name Base.
    ExpectInjectError<NeedsBase>([](EcsSystems& systems) { systems.Inject(static_cast<Base*>(nullptr)); },
                                 {"null", "Base"});
}

TEST(EcsSystems, FieldsUsedBeforeInjectThrowNamingTheirType) {
    MoveSystem* mover = nullptr;
    // Stores its own address in mover, which Add below overwrites with that of the system in the
    // list. The order matters, because the later checks need mover to be the listed one.
    MoveSystem builtOutsideAdd(mover);
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add<MoveSystem>(mover);

    for (MoveSystem* system : {&builtOutsideAdd, mover}) {
        EXPECT_THROW((void)system->health->GetCount(), InvalidOperationError);
        // The world has no entities, so the body would not run in any case: the error must come
        // from starting the loop.
        EXPECT_THROW(
            {
                for (EcsEntity unit : system->alive) (void)unit;
            },
            InvalidOperationError);
        EXPECT_THROW((void)&*system->grid, InvalidOperationError);
    }
    try {
        (void)mover->grid.operator->();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("LevelGrid"), std::string::npos) << error.what();
    }

    alignas(8) char gridStorage[8]{};
    const Settings settings;
    systems.Inject(reinterpret_cast<LevelGrid*>(gridStorage), settings);
    // Injection reaches only the systems in the list, so the one built outside still throws while
    // the listed one now finds its empty pool.
    EXPECT_THROW((void)builtOutsideAdd.health->GetCount(), InvalidOperationError);
    EXPECT_EQ(mover->health->GetCount(), 0u);
}

}  // namespace
}  // namespace Engine
