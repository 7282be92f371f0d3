/*
 * Runs the progress system in a real container, with settings from a JSON file and values kept in
 * preferences, and checks levels, experience, feature unlocking and resets. Start writes the
 * settings, restarts, builds the container and then subscribes recorders both to the system's own
 * events and to the global bus. The tests change the progress and compare the recorded
 * announcements, the stored values and the log. The last two build their container by hand, one
 * without the level value and one without settings.
 */
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/progress/ProgressSystemResourcesInstaller.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"

namespace Brennic::ValuesTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view XPOffLine = "[ProgressSystem] - В настройках системы прогресса отключено использование XP";

// Experience, when used, also opens levels; `levels` are the requirements as written in the file.
std::string Settings(bool useXP, bool clearXP, std::string_view levels = "[]") {
    // Doubled braces are literal ones for the formatter. Argument 0 appears twice, so one flag
    // switches both the use of experience and its opening of levels. The feature rows are fixed:
    // Cards needs level 1, Shop level 2.
    return fmt::format(R"({{"UseXP": {0}, "OpenLevelsWithXP": {0}, "ClearXPAfterEachLevel": {1}, "levelSettings": {2},
                           "featureSettings": [{{"Name": "Cards", "ProgressLevelRequired": 1}},
                                               {{"Name": "Shop", "ProgressLevelRequired": 2}}]}})",
                       useXP, clearXP, levels);
}

class ProgressSystemTests : public ValuesFixture {
protected:
    // A fresh run with these settings and no stored progress but `level`; the services are up and the values
    // registered when it returns.
    ProgressSystem& Start(const std::string& settings, int level = 0, bool bindValues = true) {
        WriteContent("Settings/ProgressSettings.json", settings);
        Restart();
        GetPreferences().DeleteAll();
        // The stored level has to be in place before the container is built below. Level 0 is not
        // written, which leaves the key absent.
        if (level != 0) GetPreferences().SetInt("ProgressLevel", level);
        auto bind = [](Engine::Container& c) {
            // The IInitializable binding lets the container initialize the bus; one that is not
            // initialized throws when an event is raised.
            c.Bind<GlobalEventsSystem>().AsSelf().AsInterfaces<Engine::IInitializable, Engine::IDisposable>().Eager();
            c.Bind<ResourcesSystem>().AsSelf().Eager();
            c.Bind<ProgressSystem>().AsSelf().Eager();
        };
        Engine::Container& container =
            bindValues ? MakeContainer<ProgressSystemResourcesInstaller>(bind) : MakeContainer(bind);
        _app.RunFrames(1);
        // A test may call Start several times, so the recorders are emptied here. They subscribe
        // only after the frame above, and the log is cleared last, so a test sees nothing of the
        // start-up.
        levels.clear();
        xps.clear();
        globalLevelEvents = globalXPEvents = 0;
        auto& progress = container.Resolve<ProgressSystem>();
        progress.OnProgressLevelChanged.Subscribe([this](int level) { levels.push_back(level); });
        progress.OnXPChanged.Subscribe([this](int xp) { xps.push_back(xp); });
        auto& bus = container.Resolve<GlobalEventsSystem>();
        bus.Subscribe(GlobalEventType::ProgressLevelChanged, this, [this] { ++globalLevelEvents; });
        bus.Subscribe(GlobalEventType::XPChanged, this, [this] { ++globalXPEvents; });
        _app.GetLog().Clear();
        return progress;
    }

    // Values from the system's own events, in order of arrival. The two counters below come from
    // the bus, whose callbacks receive no value.
    std::vector<int> levels;
    std::vector<int> xps;
    int globalLevelEvents = 0;
    int globalXPEvents = 0;
};

TEST_F(ProgressSystemTests, ALevelChangeIsAnnouncedAndStoredWhileTheSameLevelAnnouncesNothing) {
    ProgressSystem& progress = Start(Settings(false, false), 3);
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 3);
    progress.OpenLevel(3);
    EXPECT_THAT(levels, IsEmpty());
    EXPECT_EQ(globalLevelEvents, 0);
    // Levels may go down as well as up: 3 to 2, then back to 3 through the next level, which makes
    // two announcements.
    progress.OpenLevel(2);
    progress.OpenNextLevel();
    EXPECT_THAT(levels, ElementsAre(2, 3));
    EXPECT_EQ(globalLevelEvents, 2);
    EXPECT_EQ(GetPreferences().GetInt("ProgressLevel"), 3);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0) << "levels alone never touch experience";
}

TEST_F(ProgressSystemTests, FeaturesUnlockAtTheirRequiredLevel) {
    ProgressSystem& progress = Start(Settings(false, false), 1);
    // The requirement is inclusive: at level 1 Cards, which needs 1, is open and Shop, which needs
    // 2, is not.
    EXPECT_TRUE(progress.FeatureIsUnlocked(GameFeatureType::Cards));
    EXPECT_FALSE(progress.FeatureIsUnlocked(GameFeatureType::Shop));
    progress.UnlockAllLevels();
    EXPECT_EQ(progress.GetCurrentProgressLevel(), ProgressSystem::AllLevelsUnlocked);
    EXPECT_TRUE(progress.FeatureIsUnlocked(GameFeatureType::Shop));
}

TEST_F(ProgressSystemTests, AFeatureWithoutARowFailsAfterTheSettingsLine) {
    ProgressSystem& progress = Start(R"({"featureSettings": [{"Name": "Cards", "ProgressLevelRequired": 1}]})");
    // The missing row is reported twice, by one log line and by the exception, each with its own
    // text. The lambda lets the matcher make the call and catch what it throws.
    EXPECT_THAT([&] { (void)progress.FeatureIsUnlocked(GameFeatureType::Shop); },
                ::testing::ThrowsMessage<Engine::InvalidOperationError>(
                    ::testing::StrEq("Не найдено фичи типа Shop в настройках ProgressSettings!")));
    EXPECT_THAT(_app.GetLog().GetErrors(), ElementsAre("[ProgressSettings] - Не найдена фича типа Shop!"));
}

TEST_F(ProgressSystemTests, ExperienceOpensEveryLevelWhoseRequirementIsMet) {
    struct Case {
        bool clear;
        int added;
        int level;
        int xp;
    };
    // Requirements 100, then 200.
    const Case cases[] = {
        {true, 250, 1, 150},  {true, 300, 2, 0},    {false, 250, 2, 250},
        {false, 150, 1, 150}, {true, 1000, 2, 700},  // past the last row experience only grows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clear " << c.clear << ", add " << c.added);
        // Start wipes the preferences, so no case inherits the level or experience of the one
        // before.
        ProgressSystem& progress = Start(Settings(true, c.clear, R"([{"XpRequired": 100}, {"XpRequired": 200}])"));
        progress.AddXP(c.added);
        EXPECT_EQ(progress.GetCurrentProgressLevel(), c.level);
        EXPECT_EQ(progress.GetCurrentXP(), c.xp);
        EXPECT_EQ(GetPreferences().GetInt("Xp"), c.xp);
        EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
    }
}

TEST_F(ProgressSystemTests, EachLevelOpenedByExperienceIsAnnouncedAfterTheExperienceItConsumed) {
    ProgressSystem& progress = Start(Settings(true, true, R"([{"XpRequired": 100}, {"XpRequired": 200}])"));
    progress.AddXP(300);
    // The addition is announced first, then what is left after each level: 300, 300 - 100 = 200,
    // 200 - 200 = 0. That makes three experience events for two levels.
    EXPECT_THAT(xps, ElementsAre(300, 200, 0));
    EXPECT_THAT(levels, ElementsAre(1, 2));
    EXPECT_EQ(globalXPEvents, 3);
    EXPECT_EQ(globalLevelEvents, 2);
    progress.AddXP(0);
    EXPECT_EQ(xps.size(), 3u) << "an unchanged experience announces nothing";
}

TEST_F(ProgressSystemTests, WithExperienceOffEveryUseWritesTheErrorLineAndGoesOn) {
    ProgressSystem& progress = Start(Settings(false, false), 2);
    progress.AddXP(5);
    EXPECT_EQ(progress.GetCurrentXP(), 5);
    EXPECT_THAT(xps, ElementsAre(5));
    // Guards the loop below, which would pass without checking anything if the log were empty.
    ASSERT_FALSE(_app.GetLog().GetErrors().empty());
    for (const std::string& line : _app.GetLog().GetErrors()) EXPECT_THAT(line, HasSubstr(XPOffLine));

    // Drops the lines written so far, so the later count of 0 covers the reset alone.
    _app.GetLog().Clear();
    progress.ResetProgress();
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 0);
    EXPECT_EQ(GetPreferences().GetInt("Xp"), 5) << "experience is left alone";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(ProgressSystemTests, ResetWithExperienceOnClearsBoth) {
    // Level 4 lies past the single requirement row, so the 50 experience opens nothing and the
    // reset to 0 is the only level announced.
    ProgressSystem& progress = Start(Settings(true, false, R"([{"XpRequired": 100}])"), 4);
    progress.AddXP(50);
    progress.ResetProgress();
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 0);
    EXPECT_EQ(progress.GetCurrentXP(), 0);
    EXPECT_THAT(levels, ElementsAre(0));
}

TEST_F(ProgressSystemTests, ChangesBeforeTheValuesRegisterAreRefusedAndAnnounceTheUnchangedValue) {
    // The last argument leaves out the installer, so neither value is registered in this run.
    ProgressSystem& progress = Start(Settings(true, true, R"([{"XpRequired": 100}])"), 0, false);
    progress.OpenLevel(3);
    progress.AddXP(500);
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 0);
    // The request for level 3 is refused, yet one event still goes out with the old value 0. The
    // experience behaves likewise, and as it stays at 0 it meets no requirement and opens no
    // level.
    EXPECT_THAT(levels, ElementsAre(0));
    EXPECT_EQ(globalLevelEvents, 1);
    EXPECT_THAT(xps, ElementsAre(0));
    EXPECT_TRUE(_app.GetLog().Contains("The resource type ProgressLevel is not registered in the system"));
    EXPECT_TRUE(_app.GetLog().Contains("The resource type Xp is not registered in the system"));
}

// Experience that meets a requirement while the level cannot move would otherwise be met again for ever.
TEST_F(ProgressSystemTests, ALevelThatCannotAdvanceEndsTheLevelUp) {
    WriteContent("Settings/ProgressSettings.json", Settings(true, true, R"([{"XpRequired": 100}])"));
    Restart();
    Engine::Container& container = MakeContainer([](Engine::Container& c) {
        c.Bind<GlobalEventsSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<ResourcesSystem>().AsSelf().Eager();
        c.Bind<ProgressSystem>().AsSelf().Eager();
        BindPrefsResource<Xp>(c);  // the level value is missing
    });
    _app.RunFrames(1);
    ProgressSystem& progress = container.Resolve<ProgressSystem>();
    progress.AddXP(500);
    // 500 - 100 = 400 would meet the same requirement of 100 again, because the level is still 0.
    // The system has to notice that the level did not move and stop after one round.
    EXPECT_EQ(progress.GetCurrentXP(), 400) << "the requirement is consumed once";
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 0);
}

TEST_F(ProgressSystemTests, WithoutItsSettingsLevelsStillMoveButExperienceFailsClearly) {
    Engine::Container& container = MakeContainer<ProgressSystemResourcesInstaller>([](Engine::Container& c) {
        c.Bind<GlobalEventsSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<ResourcesSystem>().AsSelf().Eager();
        c.Bind<ProgressSystem>().AsSelf().Eager();
    });
    _app.RunFrames(1);
    ProgressSystem& progress = container.Resolve<ProgressSystem>();
    // Opening a level directly does not depend on the settings, whereas adding experience and
    // asking about a feature do, and both throw.
    progress.OpenLevel(2);
    EXPECT_EQ(progress.GetCurrentProgressLevel(), 2);
    EXPECT_THROW(progress.AddXP(1), Engine::InvalidOperationError);
    EXPECT_THROW((void)progress.FeatureIsUnlocked(GameFeatureType::Cards), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Brennic::ValuesTesting
