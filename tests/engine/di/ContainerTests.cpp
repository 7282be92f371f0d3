/*
 * Runs the dependency container inside a real application with a hand-moved clock and checks what
 * it builds, injects, calls and frees. A test hands its bindings to an installer component, and
 * the container made after it on the same object carries them out. Many services derive from a
 * base that writes to one shared journal, so a test clears it and compares the exact sequence of a
 * stretch. Failures while a container is created arrive as logged errors, while later misuse
 * throws. The last parts cover containers across scene loads and factories with custom makers.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Installer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace DiTests {
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the services did, in order: "Shop built", "Shop init", "Shop tick", "Shop dispose", "Shop freed".
std::vector<std::string> journal;

// Base that records the birth and death of the service deriving from it. `Self` is passed in
// because a constructor or destructor of the base cannot ask the derived object for its type. The
// "built" entry is written before the container fills the service's `Inject` fields.
template <class Self>
struct Journaled {
    Journaled() { journal.push_back(Name() + " built"); }
    ~Journaled() { journal.push_back(Name() + " freed"); }
    static std::string Name() {
        std::string_view name = Engine::GetTypeName<Self>();
        // Keeps what follows the last colon: "DiTests::Shop" becomes "Shop". With no colon, npos +
        // 1 wraps to 0 and the whole name stays.
        return std::string(name.substr(name.rfind(':') + 1));
    }
    void Note(const char* what) const { journal.push_back(Name() + " " + what); }
};

class TestInstaller final : public Installer {
public:
    explicit TestInstaller(std::function<void(Container&)> install) : _install(std::move(install)) {}
    void InstallBindings(Container& container) override { _install(container); }

private:
    std::function<void(Container&)> _install;
};

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() {
        // The journal is global, and the previous fixture's services may have written to it while
        // its application went down.
        journal.clear();
        _sink = Log::AddSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    // Runs before the members are destroyed. `errors` goes before `app`, so a sink still
    // registered while the application shuts down would write into a dead vector.
    ~ContainerTest() override { Log::RemoveSink(_sink); }

    static Application::Settings MakeSettings(std::shared_ptr<ManualClock> clock) {
        Application::Settings settings;
        settings.clock = std::move(clock);
        return settings;
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            app.RunFrame();
        }
    }

    // A container in a scene of its own, its bindings made by `install`.
    Container& MakeContainer(std::function<void(Container&)> install, std::string sceneName = "Test") {
        SceneObject& object = app.GetScenes().CreateScene(std::move(sceneName)).CreateObject("Context");
        // The installer goes on first: adding the container creates it at once here, and by then
        // it must find its bindings.
        object.AddComponent<TestInstaller>(std::move(install));
        return object.AddComponent<Container>();
    }

    // Must stay above `app`, whose initializer copies this pointer. Both hold the same clock, so
    // advancing it here moves the application's time.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000.0);
    Application app{MakeSettings(clock)};
    std::vector<std::string> errors;

private:
    int _sink = 0;
};

// --- Binding kinds ---------------------------------------------------------------------------------------------

struct IFoo {
    virtual ~IFoo() = default;
    int foo = 1;
};
struct IBar {
    virtual ~IBar() = default;
    int bar = 2;
};
// `IBar` sits after `IFoo` in it, so a pointer that is not converted where the binding was made would be wrong.
struct FooBar final : IFoo, IBar {};

TEST_F(ContainerTest, EachBindingKindResolvesAsBoundAndNotOtherwise) {
    FooBar given;
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        // The first three say which requests must succeed; `isGiven` says the instance is the
        // test's own object, not one the container built.
        bool self, foo, bar, isGiven;
    };
    const Case cases[] = {
        {"self", [](Container& c) { c.Bind<FooBar>().AsSelf(); }, true, false, false, false},
        {"interfaces", [](Container& c) { c.Bind<FooBar>().AsInterfaces<IFoo, IBar>(); }, false, true, true, false},
        {"both", [](Container& c) { c.Bind<FooBar>().AsSelf().AsInterfaces<IFoo, IBar>(); }, true, true, true, false},
        {"as X", [](Container& c) { c.Bind<FooBar>().As<IBar>(); }, false, false, true, false},
        {"given", [&](Container& c) { c.BindInstance(given).AsSelf().As<IBar>(); }, true, false, true, true},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.name);
        Container& container = MakeContainer(kind.bind, kind.name);
        EXPECT_EQ(container.GetBuiltCount(), 0u) << "nothing is eager";
        // TryResolve answers null for a type that is not bound, and the empty error list at the
        // end shows that it logs nothing.
        auto* self = container.TryResolve<FooBar>();
        auto* foo = container.TryResolve<IFoo>();
        auto* bar = container.TryResolve<IBar>();
        EXPECT_EQ(self != nullptr, kind.self);
        EXPECT_EQ(foo != nullptr, kind.foo);
        EXPECT_EQ(bar != nullptr, kind.bar);
        EXPECT_EQ(container.IsBound<FooBar>(), kind.self);
        EXPECT_EQ(container.IsBound<IBar>(), kind.bar);
        // One shared instance, whichever way it is reached.
        FooBar* instance = self ? self : dynamic_cast<FooBar*>(bar);
        ASSERT_NE(instance, nullptr);
        if (foo) EXPECT_EQ(foo, static_cast<IFoo*>(instance));
        if (bar) EXPECT_EQ(bar, static_cast<IBar*>(instance));
        EXPECT_EQ(container.TryResolve<IBar>(), bar);
        EXPECT_EQ(instance == &given, kind.isGiven);
        // A given instance does not count as built, and resolving through several types builds one
        // object, not three.
        EXPECT_EQ(container.GetBuiltCount(), kind.isGiven ? 0u : 1u);
    }
    EXPECT_THAT(errors, IsEmpty());
}

// --- When services are built -----------------------------------------------------------------------------------

struct Ledger : Journaled<Ledger> {};
struct Wallet : Journaled<Wallet> {};
struct Music : Journaled<Music> {};
struct Shop : Journaled<Shop> {
    Inject<Wallet> wallet;
};

// Shop is journaled before Wallet because a service is constructed first and its fields are filled
// afterwards.
TEST_F(ContainerTest, EagerServicesAreBuiltAtCreationInBindingOrderAndLazyOnesOnFirstNeed) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<Ledger>().AsSelf();
        c.Bind<Music>().AsSelf().Eager();
        c.Bind<Wallet>().AsSelf();
        c.Bind<Shop>().AsSelf().Eager();
    });
    // The wallet is lazy, but the shop needs it.
    EXPECT_THAT(journal, ElementsAre("Music built", "Shop built", "Wallet built"));
    EXPECT_EQ(container.GetBuiltCount(), 3u);
    EXPECT_EQ(container.Resolve<Shop>().wallet.Get(), &container.Resolve<Wallet>());

    journal.clear();
    Ledger& ledger = container.Resolve<Ledger>();
    EXPECT_EQ(&container.Resolve<Ledger>(), &ledger);
    EXPECT_THAT(journal, ElementsAre("Ledger built"));
    EXPECT_EQ(container.GetBuiltCount(), 4u);
}

// Without a default constructor the container cannot build it by itself; it takes FromMethod, or
// the binding is refused as in the mistakes below.
struct Speaker : Journaled<Speaker> {
    explicit Speaker(int volume) : volume(volume) {}
    int volume;
    Inject<Music> music;
};

TEST_F(ContainerTest, MethodBindingBuildsWithItsArgumentsAndIsInjected) {
    int volume = 7;
    Container& container = MakeContainer([&](Container& c) {
        c.Bind<Music>().AsSelf();
        c.Bind<Speaker>().FromMethod([&] { return std::make_unique<Speaker>(volume); }).AsSelf();
    });
    volume = 9;  // a lazy method runs on the first need
    Speaker& speaker = container.Resolve<Speaker>();
    EXPECT_EQ(speaker.volume, 9);
    EXPECT_EQ(speaker.music.Get(), &container.Resolve<Music>());
}

// --- Roles -----------------------------------------------------------------------------------------------------

struct Board : Journaled<Board>, IInitializable {
    void Initialize() override { Note("init"); }
};
struct Announcer : Journaled<Announcer>, IInitializable {
    Inject<Board> board;
    void Initialize() override { Note(board.IsInjected() ? "init" : "init before injection"); }
};
struct Clerk : Journaled<Clerk>, IInitializable {
    void Initialize() override { Note("init"); }
};
// Implements the role, but its binding does not expose it.
struct Hermit : Journaled<Hermit>, IInitializable, ITickable, IDisposable {
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
};

// Board is lazy and built second, as a need of Announcer, yet is initialised first because it is
// bound first. Construction follows need; initialisation follows binding order.
TEST_F(ContainerTest, InitializeRunsOnceInBindingOrderAfterEverythingIsBuiltAndInjected) {
    MakeContainer([](Container& c) {
        c.Bind<Board>().AsSelf().AsInterfaces<IInitializable>();
        c.Bind<Announcer>().AsInterfaces<IInitializable>().Eager();
        c.Bind<Clerk>().AsInterfaces<IInitializable>();
        c.Bind<Hermit>().AsSelf().Eager();
    });
    EXPECT_THAT(journal, ElementsAre("Announcer built", "Board built", "Hermit built"));

    journal.clear();
    // Three frames, though one does the work: a repeated Initialize would add entries.
    RunFrames(3);
    // The clerk is lazy and nobody needs it, but its role does.
    EXPECT_THAT(journal, ElementsAre("Clerk built", "Board init", "Announcer init", "Clerk init"));
}

struct Radar : Journaled<Radar>, ITickable {
    void Tick() override { Note("tick"); }
};
struct Beacon : Journaled<Beacon>, ITickable {
    void Tick() override { Note("tick"); }
};

// Radar is lazy, so its role gets it built in the first frame, after Beacon. Hermit is bound as
// itself alone and therefore must not tick, although it implements ITickable.
TEST_F(ContainerTest, TickablesTickEveryFrameInBindingOrderUntilTheContainerEnds) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<Radar>().AsInterfaces<ITickable>();
        c.Bind<Hermit>().AsSelf().Eager();
        c.Bind<Beacon>().AsSelf().AsInterfaces<ITickable>().Eager();
    });
    journal.clear();
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("Radar built", "Radar tick", "Beacon tick", "Radar tick", "Beacon tick"));

    container.GetObject().Destroy();
    RunFrames(1);  // it ends at the end of this frame
    // Drops the entries of the frame in which the container ended; what remains is the release in
    // a later frame, newest first: Radar was built after Beacon, and Beacon after Hermit.
    journal.clear();
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("Radar freed", "Beacon freed", "Hermit freed"));
}

struct Archive : Journaled<Archive>, IDisposable {
    void Dispose() override { Note("dispose"); }
    void Store() { Note("store"); }
};
// Archive is bound first, so it is disposed before this service calls Store on it. A service may
// thus be called after its own Dispose, though not after it is freed.
struct Saver : Journaled<Saver>, IDisposable {
    Inject<Archive> archive;
    void Dispose() override {
        Note("dispose");
        archive->Store();  // what it needs still exists
    }
};
struct Tracker final : Object, Journaled<Tracker> {};

TEST_F(ContainerTest, EndingDisposesInBindingOrderThenFreesNewestFirst) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<Archive>().AsSelf().AsInterfaces<IDisposable>();
        c.Bind<Saver>().AsSelf().AsInterfaces<IDisposable>().Eager();
        c.Bind<Tracker>().AsSelf().Eager();
        c.Bind<Hermit>().AsSelf().Eager();
    });
    Tracker& tracker = container.Resolve<Tracker>();
    Ref<Tracker> reference(tracker);
    // Shares ownership, so the destroyed state can still be read after the container has let go,
    // and the free is held back until the reset below.
    std::shared_ptr<Object> held = tracker.shared_from_this();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Saver built", "Archive built", "Tracker built", "Hermit built"));

    journal.clear();
    container.GetObject().Destroy();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Archive dispose", "Saver dispose", "Archive store"));
    // An engine object among the services is destroyed with the container.
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_FALSE(reference);

    journal.clear();
    RunFrames(1);
    // Reverse of the build order Saver, Archive, Tracker, Hermit, with Tracker left out because
    // `held` keeps it alive.
    EXPECT_THAT(journal, ElementsAre("Hermit freed", "Archive freed", "Saver freed"));
    held.reset();
    EXPECT_EQ(journal.back(), "Tracker freed");
}

// --- Cycles and mistakes ---------------------------------------------------------------------------------------

struct IEgg {
    virtual ~IEgg() = default;
};
struct Chicken;
struct Egg final : IEgg {
    Inject<Chicken> chicken;
};
struct Chicken {
    Inject<IEgg> egg;
};

// A cycle works because fields are filled after construction: Chicken exists when Egg is built for
// it, so Egg receives that same object instead of starting another. Constructors could not take
// each other this way.
TEST_F(ContainerTest, ServicesThatNeedEachOtherAreBothBuiltAndInjected) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<Chicken>().AsSelf().Eager();
        c.Bind<Egg>().AsSelf().As<IEgg>();
    });
    Chicken& chicken = container.Resolve<Chicken>();
    Egg& egg = container.Resolve<Egg>();
    EXPECT_EQ(chicken.egg.Get(), static_cast<IEgg*>(&egg));
    EXPECT_EQ(egg.chicken.Get(), &chicken);
    EXPECT_EQ(container.GetBuiltCount(), 2u);
}

class LevelGrid;  // never defined: an `Inject` needs no more
struct GameplayController {
    Inject<LevelGrid> grid;
};

TEST_F(ContainerTest, AMissingBindingFailsNamingTheTypeAndWhoAsked) {
    const char* message = "DiTests::GameplayController needs DiTests::LevelGrid, which no container binds";
    // An eager service asks for its needs while the container is created. The failure does not
    // escape from AddComponent but is logged, once.
    Container& eager = MakeContainer([](Container& c) { c.Bind<GameplayController>().AsSelf().Eager(); }, "Eager");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(message));
    // A container that could not be made serves nothing, rather than half-made services.
    EXPECT_THROW((void)eager.TryResolve<GameplayController>(), InvalidOperationError);

    Container& lazy = MakeContainer([](Container& c) { c.Bind<GameplayController>().AsSelf(); }, "Lazy");
    // Asked twice, because a failed build must not leave behind a half-made controller that the
    // second call would return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { (void)lazy.Resolve<GameplayController>(); },
                    ::testing::ThrowsMessage<InvalidOperationError>(HasSubstr(message)));
    }
    EXPECT_EQ(lazy.TryResolve<LevelGrid>(), nullptr);
    EXPECT_THROW((void)lazy.Resolve<LevelGrid>(), InvalidOperationError);
}

struct OtherFoo final : IFoo {};

TEST_F(ContainerTest, BindingMistakesFailTheContainerNamingTheType) {
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        const char* message;
    };
    const Case cases[] = {
        {"twice",
         [](Container& c) {
             c.Bind<Wallet>().AsSelf();
             c.Bind<Wallet>().AsSelf();
         },
         "DiTests::Wallet is bound twice"},
        {"same interface",
         [](Container& c) {
             c.Bind<FooBar>().As<IFoo>();
             c.Bind<OtherFoo>().As<IFoo>();
         },
         "DiTests::FooBar and DiTests::OtherFoo are both bound as DiTests::IFoo"},
        {"as nothing", [](Container& c) { c.Bind<Wallet>().Eager(); }, "DiTests::Wallet is bound as nothing"},
        {"no constructor", [](Container& c) { c.Bind<Speaker>().AsSelf(); },
         "DiTests::Speaker has no default constructor"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.name);
        errors.clear();
        Container& container = MakeContainer(mistake.bind, mistake.name);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(mistake.message));
        // The mistake is found before anything is built: even the eager Wallet of "as nothing"
        // leaves no entry.
        EXPECT_THAT(journal, IsEmpty());
        // Throws although some cases bind no Wallet at all, where a working container would answer
        // null.
        EXPECT_THROW((void)container.TryResolve<Wallet>(), InvalidOperationError);
    }
    Container& created = MakeContainer([](Container& c) { c.Bind<Wallet>().AsSelf(); }, "Created");
    // Bindings and the keep setting are fixed once a container has been created.
    EXPECT_THROW(created.Bind<Ledger>(), InvalidOperationError);
    EXPECT_THROW(created.SetKeepAcrossLoads(true), InvalidOperationError);
}

// --- Scenes ----------------------------------------------------------------------------------------------------

struct GameSettings : Journaled<GameSettings> {};
struct Level : Journaled<Level> {
    Inject<GameSettings> settings;
};

// Records whether its fields were filled by the time it was created, and uses them when it goes.
class Hud final : public Component {
public:
    // Static, since the huds die with their scenes while the test goes on counting. The counters
    // outlast a test too, so a test that reads them resets them first.
    static inline int createdInjected = 0;
    static inline int createdEmpty = 0;
    static inline int endedWithLevel = 0;
    Inject<Level> level;
    Inject<GameSettings> settings;

protected:
    // The conditional picks the counter itself, not its value, and the increment applies to
    // whichever was picked.
    void OnCreated() override { ++(level.IsInjected() && settings.IsInjected() ? createdInjected : createdEmpty); }
    void OnDestroyed() override {
        // Reads through both injected fields, so the services must outlast the destruction of the
        // container that made them.
        if (level->settings.Get() == settings.Get()) ++endedWithLevel;
    }
};
class Splash final : public Component {
public:
    static inline GameSettings* seen = nullptr;
    Inject<GameSettings> settings;

protected:
    void OnCreated() override { seen = settings.Get(); }
};

TEST_F(ContainerTest, TheRootContainerOutlivesALoadAndServesTheGameScenesContainerAndComponents) {
    SceneManager& scenes = app.GetScenes();
    scenes.SetSceneBuilder([](Scene& scene) {
        if (scene.GetName() == "Init") {
            // A component of a scene without its own container is served by the root one.
            scene.CreateObject("Splash").AddComponent<Splash>();
            SceneObject& context = scene.CreateObject("Context");
            context.AddComponent<TestInstaller>([](Container& c) { c.Bind<GameSettings>().AsSelf().Eager(); });
            // Accepted because the components of a scene under construction are created after the
            // builder returns; once a container is created, this call throws.
            context.AddComponent<Container>().SetKeepAcrossLoads(true);
        } else {
            // Made before the container: its execution order alone puts the container first.
            scene.CreateObject("Hud").AddComponent<Hud>();
            SceneObject& context = scene.CreateObject("Context");
            context.AddComponent<TestInstaller>([](Container& c) { c.Bind<Level>().AsSelf().Eager(); });
            context.AddComponent<Container>();
            // Destroyed after the container when the scene goes, and still using the level then.
            scene.CreateObject("Minimap").AddComponent<Hud>();
        }
    });
    auto load = [&](const char* name) {
        auto loading = scenes.LoadSceneAsync(name, LoadSceneMode::Single);
        // Loading advances with frames. The limit of ten turns a load that does not end into a
        // failed assertion instead of a hang.
        for (int frame = 0; frame < 10 && !loading->IsDone(); ++frame) RunFrames(1);
        // A failed ASSERT returns from this lambda, not from the test.
        ASSERT_TRUE(loading->IsDone());
        ASSERT_TRUE(loading->GetError().empty()) << loading->GetError();
    };
    auto gameContainer = [&] { return scenes.FindScene("Game")->FindObject("Context")->GetComponent<Container>(); };
    Hud::createdInjected = Hud::createdEmpty = Hud::endedWithLevel = 0;
    Splash::seen = nullptr;

    load("Init");
    auto* root = dynamic_cast<Container*>(scenes.GetRootInjector());
    ASSERT_NE(root, nullptr);
    Ref<Container> rootReference(root);
    GameSettings* settings = &root->Resolve<GameSettings>();
    EXPECT_EQ(Splash::seen, settings);

    load("Game");
    EXPECT_EQ(scenes.FindScene("Init"), nullptr);
    EXPECT_TRUE(rootReference);
    Container* first = gameContainer();
    Ref<Container> firstReference(first);
    EXPECT_EQ(first->GetParent(), root);
    EXPECT_EQ(first->Resolve<Level>().settings.Get(), settings);
    // The level container does not bind GameSettings and passes the request up to its parent; the
    // next check shows that a parent does not look down.
    EXPECT_EQ(first->TryResolve<GameSettings>(), settings);
    EXPECT_FALSE(root->IsBound<Level>());
    // One hud was added before the container and one after; both had their fields at creation.
    EXPECT_EQ(Hud::createdInjected, 2);

    journal.clear();
    load("Game");
    EXPECT_FALSE(firstReference);
    EXPECT_TRUE(rootReference);
    EXPECT_EQ(Hud::endedWithLevel, 2);
    EXPECT_EQ(gameContainer()->Resolve<Level>().settings.Get(), settings);
    EXPECT_EQ(Hud::createdInjected, 4);
    EXPECT_EQ(Hud::createdEmpty, 0);
    RunFrames(1);
    // The new scene's Level is built before the old one is freed. GameSettings has no entry: the
    // root's instance served both.
    EXPECT_THAT(journal, ElementsAre("Level built", "Level freed"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContainerTest, AComponentAddedLaterIsInjectedBeforeItsCreation) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<GameSettings>().AsSelf();
        c.Bind<Level>().AsSelf();
    });
    Hud::createdInjected = Hud::createdEmpty = Hud::endedWithLevel = 0;
    Hud& hud = container.GetObject().GetScene()->CreateObject("Hud").AddComponent<Hud>();
    EXPECT_EQ(Hud::createdInjected, 1);
    EXPECT_EQ(hud.level.Get(), &container.Resolve<Level>());
}

// --- Factories -------------------------------------------------------------------------------------------------

struct UnitParams {
    int grade;
};
// Same content as UnitParams but a type of its own: the parameter type is part of the factory's
// type and tells the two bindings for Unit apart.
struct ReserveParams {
    int grade;
};
class Unit final : public Component {
public:
    int grade = 0;
};
struct UnitsRegistry;
// Made by the container with its own injections; it needs the registry that needs its factory.
struct UnitCustomFactory {
    Inject<UnitsRegistry> registry;
    // Defined after UnitsRegistry, because the body uses a member of it and needs the complete
    // type.
    Unit* Create(const UnitParams& params);
};
struct ReserveCustomFactory {
    Ref<Unit> Create(const ReserveParams& params) {
        // Needs a running application with an active scene. The result goes back as a Ref where
        // the other custom factory returns a pointer; a Factory takes both.
        Unit& unit = Application::Get().GetScenes().GetActiveScene()->CreateObject("Reserve").AddComponent<Unit>();
        unit.grade = params.grade;
        return unit;
    }
};
struct UnitsRegistry {
    Inject<Factory<Unit, UnitParams>> units;
    Inject<Factory<Unit, ReserveParams>> reserves;
    int count = 0;
};
Unit* UnitCustomFactory::Create(const UnitParams& params) {
    // The count is read, then raised, so the names run Unit 0, Unit 1.
    std::string name = "Unit " + std::to_string(registry->count++);
    Unit& unit = Application::Get().GetScenes().GetActiveScene()->CreateObject(name).AddComponent<Unit>();
    unit.grade = params.grade;
    return &unit;
}

// Registry and custom factory need each other through the factory between them, the same kind of
// cycle as Chicken and Egg. The braces at a Create call build the parameter struct.
TEST_F(ContainerTest, AFactoryHandsEachCreationToItsCustomFactory) {
    Container& container = MakeContainer([](Container& c) {
        c.Bind<UnitsRegistry>().AsSelf().Eager();
        c.BindFactory<Unit, UnitParams, UnitCustomFactory>();
        c.BindFactory<Unit, ReserveParams, ReserveCustomFactory>();
    });
    UnitsRegistry& registry = container.Resolve<UnitsRegistry>();
    Ref<Unit> first = registry.units->Create({3});
    Ref<Unit> second = registry.units->Create({5});
    Ref<Unit> reserve = registry.reserves->Create({8});
    ASSERT_TRUE(first && second && reserve);
    EXPECT_EQ(first->GetObject().GetName(), "Unit 0");
    EXPECT_EQ(second->GetObject().GetName(), "Unit 1");
    EXPECT_EQ(second->grade, 5);
    EXPECT_EQ(reserve->grade, 8);
    // The registry, two factories and two custom factories; three creations added none, so a
    // custom factory is made once and reused.
    EXPECT_EQ(container.GetBuiltCount(), 5u);
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_TRUE((container.IsBound<Factory<Unit, UnitParams>>()));
}

}  // namespace DiTests
