#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/EnumNames.h"
#include "support/driver/Driver.h"
#include "ui/popups/PopupsFixture.h"

// The game's content for the tests that open the card and chest popups in the real game: where the content does not
// give them yet, a card tile of the tests' own for every rarity, the pictures that the tile shows (the cards' icon) and
// the chests' pictures for the purchase popup (the drawn one when there is one, the cards' icon otherwise).
namespace Gameplay::Testing {

inline std::filesystem::path CopyContentWithCardTiles(const std::filesystem::path& folder) {
    std::filesystem::copy(::Testing::Driver::FindContentFolder(), folder, std::filesystem::copy_options::recursive);
    auto edit = [&folder](const char* settings, const char* list, nlohmann::ordered_json rows) {
        std::filesystem::path path = folder / "Settings" / settings;
        nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream(path));
        if (root.contains(list) && !root[list].empty()) return false;
        root[list] = std::move(rows);
        std::ofstream(path) << root.dump(2);
        return true;
    };
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic"})
        tiles.push_back({{"RareType", rarity}, {"CardTemplate", "templates/tests/CardTile"}});
    if (edit("CardsVisualizationSettings.json", "_raredCardElements", tiles)) {
        std::filesystem::create_directories(folder / "templates/tests");
        std::ofstream(folder / "templates/tests/CardTile.json") << TestCardTile;
    }
    auto sprite = [&folder](const std::string& name) {
        return std::filesystem::exists(folder / "sprites" / (name + ".svg")) ? "sprites/" + name : "sprites/cards";
    };
    nlohmann::ordered_json chests = nlohmann::ordered_json::array();
    for (int chest = 1; chest <= 5; ++chest)
        chests.push_back(
            {{"Type", "Chest" + std::to_string(chest)}, {"Sprite", sprite("chest_" + std::to_string(chest))}});
    edit("ContainerVisualizationSettings.json", "_spritesForPopup", chests);
    nlohmann::ordered_json portraits = nlohmann::ordered_json::array();
    for (const auto& [type, name] : Engine::EnumNames<CardType>::members)
        portraits.push_back({{"Type", name}, {"Icon", "sprites/cards"}});
    edit("CardElementSettings.json", "_managerIcons", portraits);
    // Only the factories' places have pictures of their own so far.
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    for (const auto& [type, name] : Engine::EnumNames<CardPlaceType>::members)
        places.push_back({{"PlaceType", name}, {"Icon", "sprites/cards"}});
    nlohmann::ordered_json settings =
        nlohmann::ordered_json::parse(std::ifstream(folder / "Settings/CardElementSettings.json"));
    if (!settings.contains("_placeIcons") || settings["_placeIcons"].size() < places.size()) {
        settings["_placeIcons"] = places;
        std::ofstream(folder / "Settings/CardElementSettings.json") << settings.dump(2);
    }
    return folder;
}

}  // namespace Gameplay::Testing
