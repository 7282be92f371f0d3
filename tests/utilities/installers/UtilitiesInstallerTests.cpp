/*
 * Runs UtilitiesInstaller on the game's real content and on scratch folders that lack something,
 * then checks what the container resolves or what the log says. MakeContainer adds the container
 * last, since the installer and the AppState have to be on the object by the time the bindings are
 * installed. Failures are read from the application's log, not caught as exceptions.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/content/Localization.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/app/AppState.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/formatting/TimeUtils.h"
#include "utilities/installers/UtilitiesInstaller.h"

namespace Installers {
namespace {

// The game's content folder: the build links it beside the test program, above the folder tests run in.
std::filesystem::path FindGameContent() {
    for (std::filesystem::path folder = std::filesystem::current_path();; folder = folder.parent_path()) {
        if (std::filesystem::is_regular_file(folder / "content/Settings/TimeLocalizationSettings.json"))
            return folder / "content";
        // The root is its own parent, so the climb ends there, after the root itself has been
        // searched; an empty path means not found.
        if (folder == folder.parent_path()) return {};
    }
}

class UtilitiesInstallerTests : public ::testing::Test {
protected:
    // The installer's object as the game scene holds it: the installer, its AppState, then the container.
    Engine::Container& MakeContainer(Testing::TestApplication& application, bool withAppState = true) {
        Engine::SceneObject& object = application.Get().GetScenes().CreateScene("Game").CreateObject("Utilities");
        object.AddComponent<UtilitiesInstaller>();
        // Without it the installer has nothing to bind as AppState, yet a container is still
        // returned, so a test has to look in the log.
        if (withAppState) object.AddComponent<Utilities::AppState>();
        return object.AddComponent<Engine::Container>();
    }
};

TEST_F(UtilitiesInstallerTests, BindsTheObjectsAppStateTheSettingsAndMakesTheServicesOnFirstRequest) {
    std::filesystem::path content = FindGameContent();
    // Stops here, before an application is started on an empty path.
    ASSERT_FALSE(content.empty()) << "the game's content folder is not found";
    Testing::TestApplication application(content);
    // Has to come before TimeUtils is first resolved, because the service takes its unit words
    // when it is made.
    application.Get().GetStatic<Engine::Localization>().SetLanguage("en");
    Engine::Container& container = MakeContainer(application);
    // The streamed message is evaluated only on failure, when the log holds at least one error, so
    // front() has something to return.
    ASSERT_EQ(application.GetLog().GetErrorCount(), 0) << application.GetLog().GetErrors().front();

    // Addresses are compared, to show that the container hands out the existing component and
    // settings and not copies.
    EXPECT_EQ(&container.Resolve<Utilities::AppState>(), container.GetObject().GetComponent<Utilities::AppState>());
    EXPECT_EQ(&container.Resolve<Utilities::TimeLocalizationSettings>(),
              Utilities::TimeLocalizationSettings::GetInstance());
    // Bound instances do not count as built. The count reaches 2 below, one each for AssetLoader
    // and TimeUtils, although the loader is resolved twice.
    EXPECT_EQ(container.GetBuiltCount(), 0u);

    Utilities::AssetLoader& loader = container.Resolve<Utilities::AssetLoader>();
    EXPECT_EQ(&container.Resolve<Utilities::AssetLoader>(), &loader);
    Utilities::TimeUtils& time = container.Resolve<Utilities::TimeUtils>();
    EXPECT_EQ(container.GetBuiltCount(), 2u);
    // The game's own words read well in both forms.
    EXPECT_EQ(time.Left(90061), "1d 1h ");
    EXPECT_EQ(time.Left(125), "2m 5s");
    EXPECT_EQ(time.CombatLeft(3660), "1h 1m");
    EXPECT_EQ(time.CombatLeft(12), "20s");
}

TEST_F(UtilitiesInstallerTests, AMissingAppStateOrSettingsFileStopsTheContainerWithAnErrorNamingIt) {
    {
        Testing::ScratchFolder content;
        // An empty settings object is enough here, which leaves the AppState as the one thing
        // lacking.
        content.Write("Settings/TimeLocalizationSettings.json", "{}");
        Testing::TestApplication application(content.GetPath());
        MakeContainer(application, false);
        EXPECT_TRUE(application.GetLog().Contains("The UtilitiesInstaller on 'Utilities' needs an AppState"));
    }
    {
        // The reverse case: the AppState is there and the settings file is not. The block above
        // has already destroyed its application, so the two never run side by side.
        Testing::ScratchFolder empty;
        Testing::TestApplication application(empty.GetPath());
        MakeContainer(application);
        EXPECT_TRUE(application.GetLog().Contains("content/Settings/TimeLocalizationSettings.json does not exist"));
    }
}

}  // namespace
}  // namespace Installers
