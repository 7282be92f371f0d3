#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/vfx/VfxTypeEditor.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/CardElementSettings.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/content/ContainerVisualizationSettings.h"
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
#include "data/enums/CardType.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "data/settings/SpawningSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SettingsCache.h"
#include "framework/core/DebugSettings.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/settings/GlobalEventsSettings.h"
#include "framework/settings/ProgressSettings.h"
#include "framework/settings/ResourcesSystemSettings.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "framework/sound/SoundSettings.h"
#include "framework/startup/ScenesSettings.h"
#include "loop/launch/GameLaunch.h"
#include "loop/level/LevelsList.h"
#include "services/bramblet/TVConfig.h"
#include "support/fixtures/TestApplication.h"
#include "ui/rewards/GradeAnimationSettings.h"
#include "ui/rewards/RewardAnimationSettings.h"
#include "utilities/formatting/TimeLocalizationSettings.h"

// Everything the game ships, read as the game reads it, and every lookup that play can reach asked of it: a missing
// row raises in the middle of a level, so it is found here instead. The checks are driven by the files (the levels,
// the tiers the balance lists, the references the settings hold), so new content is checked as it comes.
namespace Gameplay {
namespace {

// Every settings type the game registers; each reads the file of its registered name.
using RegisteredSettings =
    std::tuple<Brennic::DebugSettings, Brennic::ScenesSettings, Brennic::SoundSettings, Brennic::GlobalEventsSettings,
               Brennic::ResourcesSystemSettings, Brennic::RewardsSystemSettings, Brennic::ProgressSettings,
               Utilities::TimeLocalizationSettings, MineBalanceSettings, CardsBalanceSettings, CardsSettings,
               ChestsSettings, SpawningSettings, QuantitativeUnitSettings, UnitImprovementSettings,
               RewardForKillSettings, LevelPartTemplates, UnitTemplates, SpawnerTemplates, RewardTemplates,
               BuildingTemplates, UiLayerBridges, LevelCellLightningSettings, VfxSettings, InputSettings, LayerMaskes,
               MovementAnimationSettings, GameSoundSettings, CardElementSettings, LevelsList, VfxTypeEditor,
               RewardAnimationSettings, GradeAnimationSettings, Tarvell::Bramblet::TVConfig, CardsVisualizationSettings,
               ContainerVisualizationSettings>;

// Settings files whose screens are not in the game yet, so no type reads them. Each leaves this list when its type
// is registered (the test says so).
const std::set<std::string> FilesAwaitingTheirType = {"InteractiveTutorialSettings"};

// The enemy's reward that is a chest (`RewardForKillType::Chest`), as the level files write it.
constexpr int ChestReward = 11;

std::filesystem::path FindGameContent() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content/Settings")) return folder / "content";
        if (folder == folder.parent_path()) break;
    }
    return std::filesystem::path(__FILE__).parent_path() / "../../content";
}

// The JSON files of a content folder, by name, in name order.
std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool NamesASprite(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos;
}

// Every sprite (a "sprites/..." path, or a bare name in a field named for a sprite or icon) and template
// ("templates/...") that a JSON value refers to must be a file of the content. A sprite-named field whose value is a
// path of objects ("Automate/Icon") points inside its template instead.
void ExpectReferencesExist(const nlohmann::json& value, std::string_view key, const std::string& where) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) ExpectReferencesExist(member, name, where);
    } else if (value.is_array()) {
        for (const nlohmann::json& element : value) ExpectReferencesExist(element, key, where);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty()) return;
        const char* extension = nullptr;
        bool bareName = text.find('/') == std::string::npos;
        if (text.starts_with("sprites/") || (NamesASprite(key) && bareName)) extension = ".svg";
        if (text.starts_with("templates/")) extension = ".json";
        if (!extension) return;
        EXPECT_TRUE(Engine::ContentFile::Exists(Engine::ContentFile::GetRelativePath(text, extension)))
            << where << ": \"" << key << "\" names \"" << text << "\", which is not in the content";
    }
}

class ShippedContentTests : public ::testing::Test {
protected:
    void SetUp() override {
        content = FindGameContent();
        ASSERT_TRUE(std::filesystem::is_directory(content / "Settings")) << "the game's content folder is not found";
        application.emplace(content);
        RegisterGameContent(application->Get().GetStatic<Engine::ContentTypes>());
        std::apply([this](auto&... settings) { (Load(settings), ...); }, loaded);
        for (const auto& file : ListJsonFiles(content / "levels"))
            levels.emplace_back(file.filename().string(),
                                Engine::ContentFile::ReadJson("levels/" + file.filename().string()));
    }

    template <class T>
    void Load(T& settings) {
        const std::string& name = application->Get().GetStatic<Engine::ContentTypes>().GetSettingsName<T>();
        bool found = false;
        EXPECT_NO_THROW(found = Engine::TryLoadSettings(name, settings)) << name;
        EXPECT_TRUE(found) << "content/Settings/" << name << ".json is missing";
        readFiles.insert(name);
    }

    template <class T>
    [[nodiscard]] const T& Get() const {
        return std::get<T>(loaded);
    }

    std::filesystem::path content;
    std::optional<::Testing::TestApplication> application;
    RegisteredSettings loaded;
    std::set<std::string> readFiles;
    std::vector<std::pair<std::string, nlohmann::json>> levels;  // file name, content
};

TEST_F(ShippedContentTests, EverySettingsFileIsReadByItsRegisteredTypeWithoutAnError) {
    for (const auto& file : ListJsonFiles(content / "Settings")) {
        std::string name = file.stem().string();
        if (FilesAwaitingTheirType.contains(name)) {
            EXPECT_FALSE(readFiles.contains(name)) << name << " is read now: take it off FilesAwaitingTheirType";
            EXPECT_NO_THROW((void)Engine::ContentFile::ReadJson("Settings/" + file.filename().string())) << name;
        } else {
            EXPECT_TRUE(readFiles.contains(name)) << "no registered settings type reads content/Settings/" << name;
        }
    }
    EXPECT_EQ(application->GetLog().GetErrorCount(), 0) << testing::PrintToString(application->GetLog().GetErrors());
    EXPECT_EQ(Get<CardsBalanceSettings>().GetCardsSettings(), CardsSettings::GetInstance());
    EXPECT_TRUE(Get<CardsSettings>().ValidateStrings());
    EXPECT_TRUE(Get<CardsSettings>().ValidateDuplicate());
}

TEST_F(ShippedContentTests, EveryReferencedSpriteAndTemplateExists) {
    // Templates that the registered settings name are checked as they are read (above); this walks every file,
    // including those no type reads yet and the scenes and templates themselves.
    for (const auto& file : ListJsonFiles(content)) {
        std::string relative = std::filesystem::relative(file, content).generic_string();
        if (relative.starts_with("sounds/") || relative.starts_with("strings/")) continue;
        ExpectReferencesExist(Engine::ContentFile::ReadJson(relative), "", "content/" + relative);
    }
}

// A factory reaches tiers 1 to `MaxTier` (upgrades stop there). At each it asks its band's multiplier and first
// tier, and the first tier of the next band: also at `MaxTier` itself, where a factory lands after its last upgrade.
// "Above" thus means a band that starts past `MaxTier`, which answers `GetNextBigTier(MaxTier)` and is never entered.
TEST_F(ShippedContentTests, FactoryBandsAndCostsCoverEveryTierUpToTheTopAndABandBeginsAboveIt) {
    const MineBalanceSettings& mines = Get<MineBalanceSettings>();
    ASSERT_GE(mines.maxTier, 1);
    for (auto [resource, name] : Engine::EnumNames<SpecialResourceType>::members) {
        SCOPED_TRACE(name);
        EXPECT_GT(mines.GetIncomeValue(resource), 0);
        glm::vec2 curve = mines.GetCostMultiplierValues(resource);
        for (int tier = 1; tier <= mines.maxTier; ++tier) {
            SCOPED_TRACE(tier);
            EXPECT_GT(mines.GetMultiplierValue(resource, tier), 0) << "a band's multiplier divides the next";
            EXPECT_LE(mines.GetCurrentBigTier(resource, tier), tier);
            EXPECT_GT(mines.GetNextBigTier(resource, tier), tier);
            // The upgrade price, computed as the game does, stays a finite number of coins.
            float exponent = curve.y * static_cast<float>(tier);
            double cost = static_cast<double>(curve.x) * std::exp(static_cast<double>(exponent));
            EXPECT_TRUE(std::isfinite(cost) && cost >= 1.0) << cost;
        }
        EXPECT_GT(mines.GetNextBigTier(resource, mines.maxTier), mines.maxTier);
    }
}

TEST_F(ShippedContentTests, EveryCardHasARowForEachOfItsTiersAndItsEffectAtEachTier) {
    const CardsBalanceSettings& cards = Get<CardsBalanceSettings>();
    const SpawningSettings& spawning = Get<SpawningSettings>();
    for (auto [card, name] : Brennic::GetMembers<CardType>()) {
        SCOPED_TRACE(name);
        const int maximum = cards.GetMaximumTierValue(card);
        EXPECT_GE(maximum, 0);
        for (int tier = 0; tier <= maximum; ++tier) {
            SCOPED_TRACE(tier);
            (void)cards.GetCardNeededValue(card, tier);
            (void)cards.GetCardUpgradeCurrencyNeededValue(card, tier);
            EXPECT_GT(cards.GetCardMultiplierValue(card, tier), 0);
            // The cards whose tier feeds a formula, which reads it again after every change of the cards.
            if (card == CardType::PowerPlant) {
                int percent = cards.GetMiningSpeedMultiplier(tier);
                EXPECT_TRUE(percent >= 0 && percent < 100) << "a mining time of " << 100 - percent << "%";
            }
            if (card == CardType::CharactersTime)
                EXPECT_GT(spawning.generalTimer,
                          60.0f * static_cast<float>(cards.GetReducingMinutesForSpawningUnits(tier)))
                    << "the spawn timer must stay above 0";
            if (card == CardType::CharactersLimit) EXPECT_GE(cards.GetAdditionalUnitLimit(tier), 0);
            if (card == CardType::Rock) EXPECT_GT(cards.GetIncomeIncreasingMultiplier(tier), 0.0f);
        }
    }
    for (auto [unit, name] : Engine::EnumNames<UnitType>::members)
        EXPECT_LT(Get<UnitImprovementSettings>().GetMiddleTier(unit), UnitImprovementSettings::NeverReached) << name;
}

TEST_F(ShippedContentTests, EveryChestKindHasItsContents) {
    for (auto [chest, name] : Engine::EnumNames<ChestType>::members)
        EXPECT_EQ(Get<ChestsSettings>().GetChestContentData(chest) != nullptr, chest != ChestType::None) << name;
}

// A level's factories are its head office and its closed factories (each already a factory, inactive until
// opened). They are numbered 0, 1, ... and each number selects a mining time and a kill-reward divisor.
TEST_F(ShippedContentTests, EachLevelsFactoriesChestsCardsAndSpawnsAreCovered) {
    const MineBalanceSettings& mines = Get<MineBalanceSettings>();
    const RewardForKillSettings& rewards = Get<RewardForKillSettings>();
    const ChestsSettings& chests = Get<ChestsSettings>();
    const CardsBalanceSettings& cards = Get<CardsBalanceSettings>();
    ASSERT_FALSE(levels.empty()) << "no level files";

    auto expectChest = [&](const nlohmann::json& element) {
        int chest = element.value("ChestType", 0);
        if (chest != 0) EXPECT_NE(chests.GetChestContentData(static_cast<ChestType>(chest)), nullptr) << chest;
    };
    auto expectCard = [&](const nlohmann::json& value) {
        auto card = static_cast<CardType>(value.get<int32_t>());
        EXPECT_NO_THROW((void)cards.GetMaximumTierValue(card)) << Brennic::DescribeMember(card);
    };

    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        const auto& [file, level] = levels[static_cast<size_t>(index)];
        SCOPED_TRACE(file);
        ASSERT_TRUE(level.contains("HeadOffice") && level["HeadOffice"].is_object()) << "every level has a head office";
        const int factories = 1 + static_cast<int>(level.value("Mines", nlohmann::json::array()).size());
        for (int number = 0; number < factories; ++number) {
            SCOPED_TRACE(testing::Message() << "factory " << number << " of " << factories);
            EXPECT_NO_THROW(EXPECT_GT(mines.GetDurationOfExtraction(number), 0.0f));
            EXPECT_NO_THROW(EXPECT_GT(rewards.GetMinesMultiplier(number), 0.0f));
        }

        for (const nlohmann::json& enemy : level.value("Enemies", nlohmann::json::array())) {
            expectChest(enemy);
            if (enemy.value("RewardType", 0) == ChestReward)
                EXPECT_NE(enemy.value("ChestType", 0), 0) << "an enemy that gives a chest names it";
        }
        for (const nlohmann::json& mine : level.value("Mines", nlohmann::json::array())) {
            expectChest(mine);
            expectCard(mine.at("CardNeededType"));
            auto needed = static_cast<CardType>(mine.at("CardNeededType").get<int32_t>());
            int tier = mine.value("CardNeededTier", 0);
            EXPECT_NO_THROW(EXPECT_LE(tier, cards.GetMaximumTierValue(needed)));
            for (const nlohmann::json& card : mine.value("CardOpened", nlohmann::json::array())) expectCard(card);
        }
        for (const nlohmann::json& building : level.value("Buildings", nlohmann::json::array())) {
            expectChest(building);
            for (const nlohmann::json& card : building.value("CardOpened", nlohmann::json::array())) expectCard(card);
        }
        EXPECT_NO_THROW((void)Get<SpawningSettings>().GetContentType(index));
        EXPECT_NO_THROW((void)Get<SpawningSettings>().GetContentTypeWithoutUnits(index));
    }
}

}  // namespace
}  // namespace Gameplay
