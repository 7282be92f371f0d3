/*
 * Loads the game's real settings files and checks rules that span several values. `SetUp` finds
 * the content folder, starts an application over it and registers the content types. `Load` then
 * goes from a C++ type to its registered name and from there to the file, so a wrong name, a
 * missing file and unreadable content each fail the test.
 */
#include <algorithm>
#include <bit>
#include <filesystem>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/content/BuildingTemplates.h"
#include "data/content/CardElementSettings.h"
#include "data/content/GameSoundSettings.h"
#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "data/content/LevelCellLightningSettings.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/content/RewardTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UiLayerBridges.h"
#include "data/content/UnitTemplates.h"
#include "data/content/VfxSettings.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SettingsCache.h"
#include "loop/launch/GameLaunch.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

// The game's content folder: beside the test program (the build links it there), or above it.
std::filesystem::path FindGameContent() {
    // Walks up from the working directory and takes the nearest match. Looking for one known file
    // avoids accepting an unrelated folder that is merely called `content`.
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_regular_file(folder / "content/Settings/InputSettings.json")) return folder / "content";
        // The parent of a root path is the root itself, so without this stop the loop would never
        // end.
        if (folder == folder.parent_path()) break;
    }
    // An empty path means not found, which `SetUp` turns into a failure.
    return {};
}

class ContentSettingsShippedTests : public ::testing::Test {
protected:
    void SetUp() override {
        content = FindGameContent();
        ASSERT_FALSE(content.empty()) << "the game's content folder is not found";
        application.emplace(content);
        // `Load` looks names up in this registry, so it has to be filled before a test body runs.
        RegisterGameContent(application->Get().GetStatic<Engine::ContentTypes>());
    }

    // The shipped settings of T, read from the file its registered name gives.
    template <class T>
    [[nodiscard]] T Load() {
        const std::string& name = application->Get().GetStatic<Engine::ContentTypes>().GetSettingsName<T>();
        T settings;
        bool found = false;
        // Bad content shows up as an exception and a missing file as false, each with its own
        // message. Either way the test goes on with whatever `settings` holds, so one run reports
        // every broken file.
        EXPECT_NO_THROW(found = Engine::TryLoadSettings(name, settings)) << name;
        EXPECT_TRUE(found) << "content/Settings/" << name << ".json is missing";
        return settings;
    }

    std::filesystem::path content;
    // Optional because the application needs the folder, which is not known until `SetUp` has
    // searched for it.
    std::optional<::Testing::TestApplication> application;
};

TEST_F(ContentSettingsShippedTests, EveryContentSettingsFileLoadsUnderItsRegisteredName) {
    (void)Load<LevelPartTemplates>();
    (void)Load<UnitTemplates>();
    (void)Load<SpawnerTemplates>();
    (void)Load<RewardTemplates>();
    (void)Load<BuildingTemplates>();
    (void)Load<UiLayerBridges>();
    (void)Load<LevelCellLightningSettings>();
    (void)Load<VfxSettings>();
    (void)Load<InputSettings>();
    (void)Load<LayerMaskes>();
    (void)Load<MovementAnimationSettings>();
    (void)Load<GameSoundSettings>();
    (void)Load<CardElementSettings>();
    // Catches problems that were logged without making a load fail.
    EXPECT_EQ(application->GetLog().GetErrorCount(), 0);
}

TEST_F(ContentSettingsShippedTests, TheInputListsAreTheDesignersAndAgreeWithEachOther) {
    auto input = Load<InputSettings>();
    using enum ObjectType;
    // Vectors compare element by element, so the order in the file matters as well as the
    // contents.
    EXPECT_EQ(input.ClickableTypes, (std::vector{Spawner, Reward}));
    EXPECT_EQ(input.MovableTypes, (std::vector{Unit, Tool}));
    EXPECT_EQ(input.DestroingTypes, (std::vector{CombatTarget}));
    EXPECT_FLOAT_EQ(input.ScrollableEdgePercent, 0.15f);
    EXPECT_FLOAT_EQ(input.ScrollingSpeed, 8);
    // An object clicked when something is dropped on it must be clickable.
    for (ObjectType type : input.AutoActivationTypes)
        EXPECT_THAT(input.ClickableTypes, ::testing::Contains(type)) << Brennic::DescribeMember(type);
}

TEST_F(ContentSettingsShippedTests, CellsAndGameEntitiesAreEachOnALayerOfTheirOwn) {
    auto masks = Load<LayerMaskes>();
    // Exactly one bit may be set. Masks 0b01 and 0b10 would pass, 0b11 would fail here, and two
    // equal masks would fail the overlap check below.
    EXPECT_EQ(std::popcount(masks.Cell), 1);
    EXPECT_EQ(std::popcount(masks.GameEntity), 1);
    EXPECT_EQ(masks.Cell & masks.GameEntity, 0u);
}

TEST_F(ContentSettingsShippedTests, TheGlideTakesATenthOfASecond) {
    // The default in code and the shipped value are checked separately, so neither can drift from
    // the other.
    EXPECT_FLOAT_EQ(MovementAnimationSettings().UnitMovementDuration, 0.1f);
    EXPECT_FLOAT_EQ(Load<MovementAnimationSettings>().UnitMovementDuration, 0.1f);
}

}  // namespace
}  // namespace Gameplay
