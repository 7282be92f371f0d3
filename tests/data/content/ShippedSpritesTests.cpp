#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/content/CardElementSettings.h"
#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "data/settings/SpawningSettings.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SettingsCache.h"
#include "engine/core/Errors.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/enums/DynamicEnum.h"
#include "loop/launch/GameLaunch.h"
#include "support/fixtures/TestApplication.h"

// Every picture the shipped content names, drawn the way the interface draws it. A sprite that is missing, is not an
// SVG the rasteriser reads, or draws nothing would only be an error line and an empty square on screen, so it is
// found here. The settings that give each card, place, chest and advertisement offer its picture must also cover
// every member: a missing row stops the screen that asks for it.
namespace Gameplay {
namespace {

// The sizes the views show sprites at: a card tile's portrait, a popup's chest.
constexpr float TileSize = 120;
constexpr float PopupSize = 256;

std::filesystem::path FindGameContent() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content/sprites")) return folder / "content";
        if (folder == folder.parent_path()) break;
    }
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

bool NamesASprite(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos;
}

// The sprite references in a JSON value, with where each was found: a "sprites/..." path anywhere, or a bare name
// in a field named for a sprite or an icon (a path of objects such as "Automate/Icon" points into a template).
void CollectSprites(const nlohmann::json& value, std::string_view key, const std::string& where,
                    std::map<std::string, std::string>& out) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) CollectSprites(member, name, where, out);
    } else if (value.is_array()) {
        for (const nlohmann::json& element : value) CollectSprites(element, key, where, out);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty()) return;
        if (text.starts_with("sprites/") || (NamesASprite(key) && text.find('/') == std::string::npos))
            out.emplace(text.starts_with("sprites/") ? text : "sprites/" + text, where);
    }
}

// The `Sprite` of each row of a list whose rows are {"Type": member name, "Sprite": path}.
std::map<std::string, std::string> SpritesByType(const nlohmann::json& rows) {
    std::map<std::string, std::string> sprites;
    for (const nlohmann::json& row : rows) sprites.emplace(row.at("Type").get<std::string>(), row.value("Sprite", ""));
    return sprites;
}

class ShippedSpritesTests : public ::testing::Test {
protected:
    void SetUp() override {
        content = FindGameContent();
        ASSERT_TRUE(std::filesystem::is_directory(content / "sprites")) << "the game's content folder is not found";
        application.emplace(content);
        RegisterGameContent(application->Get().GetStatic<Engine::ContentTypes>());
    }

    // Draws the sprite at each size the game shows it at; the error, or empty when it draws.
    std::string Draw(const std::string& sprite) {
        try {
            for (float size : {TileSize, PopupSize}) {
                const Engine::Sprite& drawn = Engine::SpriteAtlas::Get().GetSprite(sprite, {size, size});
                if (drawn.page == nullptr || drawn.pixelSize.x <= 0 || drawn.pixelSize.y <= 0)
                    return "drawn to no pixels at " + std::to_string(static_cast<int>(size)) + " px";
            }
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return {};
    }

    void ExpectDrawn(const std::string& sprite, const std::string& where) {
        std::string error = Draw(sprite);
        EXPECT_TRUE(error.empty()) << where << " names \"" << sprite << "\": " << error;
    }

    template <class T>
    [[nodiscard]] T Load() {
        const std::string& name = application->Get().GetStatic<Engine::ContentTypes>().GetSettingsName<T>();
        T settings;
        bool found = false;
        EXPECT_NO_THROW(found = Engine::TryLoadSettings(name, settings)) << name;
        EXPECT_TRUE(found) << "content/Settings/" << name << ".json is missing";
        return settings;
    }

    std::filesystem::path content;
    std::optional<::Testing::TestApplication> application;
};

TEST_F(ShippedSpritesTests, EverySpriteTheContentNamesIsDrawnAtTheSizesItIsShownAt) {
    std::map<std::string, std::string> sprites;  // reference, first file that names it
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string relative = std::filesystem::relative(entry.path(), content).generic_string();
        if (relative.starts_with("sounds/") || relative.starts_with("strings/") || relative.starts_with("sprites/"))
            continue;
        CollectSprites(Engine::ContentFile::ReadJson(relative), "", "content/" + relative, sprites);
    }
    ASSERT_GT(sprites.size(), 40u) << "the walk found too few sprites to be reading the content";
    for (const auto& [sprite, where] : sprites) ExpectDrawn(sprite, where);

    // A picture that nothing names yet is drawn too: it is shipped to be used.
    for (const auto& entry : std::filesystem::directory_iterator(content / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        std::string sprite = "sprites/" + entry.path().stem().string();
        if (!sprites.contains(sprite)) ExpectDrawn(sprite, "content/sprites");
    }
}

TEST_F(ShippedSpritesTests, EveryCardAndPlaceHasItsOwnPicture) {
    auto settings = Load<CardElementSettings>();
    std::map<std::string, std::string> portraits;  // sprite, the card it belongs to
    for (auto [card, name] : Brennic::GetMembers<CardType>()) {
        std::string sprite;
        EXPECT_NO_THROW(sprite = settings.GetManagerIcon(card)) << name;
        if (sprite.empty()) continue;
        ExpectDrawn(sprite, std::string("the portrait of ") + std::string(name));
        auto [other, added] = portraits.emplace(sprite, std::string(name));
        EXPECT_TRUE(added) << name << " shows the portrait of " << other->second;
    }
    for (auto [place, name] : Engine::EnumNames<CardPlaceType>::members) {
        std::string sprite;
        EXPECT_NO_THROW(sprite = settings.GetPlaceIcon(place)) << name;
        if (!sprite.empty()) ExpectDrawn(sprite, std::string("the icon of the place ") + std::string(name));
    }
    ASSERT_FALSE(settings.ThereAreCardsIcon.empty());
    ASSERT_FALSE(settings.NoCardsIcon.empty());
    EXPECT_NE(settings.ThereAreCardsIcon, settings.NoCardsIcon) << "a tile's two states would look the same";
    ExpectDrawn(settings.ThereAreCardsIcon, "ThereAreCardsIcon");
    ExpectDrawn(settings.NoCardsIcon, "NoCardsIcon");
}

// Read as rows, so that the pictures are checked before and apart from the type that shows them.
TEST_F(ShippedSpritesTests, EveryChestHasAPictureInTheChestViewAndInThePopupAndTheyGrowApart) {
    nlohmann::json file = Engine::ContentFile::ReadJson("Settings/ContainerVisualizationSettings.json");
    for (const char* list : {"_spritesForGiving", "_spritesForPopup"}) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(file.contains(list) && file[list].is_array());
        std::map<std::string, std::string> sprites = SpritesByType(file[list]);
        std::set<std::string> distinct;
        for (auto [chest, name] : Engine::EnumNames<ChestType>::members) {
            if (chest == ChestType::None) continue;
            auto found = sprites.find(std::string(name));
            ASSERT_NE(found, sprites.end()) << name << " has no picture";
            ExpectDrawn(found->second, std::string(list) + " of " + std::string(name));
            distinct.insert(found->second);
        }
        EXPECT_EQ(distinct.size(), 5u) << "two chests share a picture";
    }
}

TEST_F(ShippedSpritesTests, EveryAdvertisementOfferShowsWhatItGives) {
    auto settings = Load<SpawningSettings>();
    for (SpawnerContentType offer :
         {SpawnerContentType::UpgradeCurrencyAds, SpawnerContentType::SoftCurrencyAds, SpawnerContentType::UnitAds}) {
        std::string name(Brennic::DescribeMember(offer));
        const std::string* sprite = settings.GetAdRewardIcon(offer);
        ASSERT_NE(sprite, nullptr) << name << " has no icon";
        ExpectDrawn(*sprite, "the ad reward icon of " + name);
    }
}

}  // namespace
}  // namespace Gameplay
