#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"

// What a level file (content/levels/NN.json) puts on its level: decorations, enemies and containers, the head office,
// closed factories and closed buildings. Every element names its template by the GUID of an entry of
// LevelPartTemplates and gives the world position of the object it makes. The file writes each record's fields under
// their own names, a position as {"x", "y", "z"}, a rotation as the quaternion {"x", "y", "z", "w"}, an enumeration
// as its number (a card as the hash of its name) and a list as an array; all five lists are expected.
//
// Reading is forgiving of one bad element and strict about each: an element that is not an object, lacks a field,
// has a field of the wrong kind, a tier below 1 or a number that is no member of its enumeration is reported on one
// error line, naming the file, the list, the element's index and what is wrong, and is left out; the rest is read.
// A missing list is reported and read as empty. Only a text that is no JSON object yields nothing at all.
namespace Gameplay {

struct EnvironmentElement {
    std::string Guid;
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    int Index = 0;  // its place in its list in the file, for the error lines
};

struct EnemyElement {
    std::string Guid;
    glm::vec3 Position{0};
    int Tier = 1;
    RewardForKillType RewardType = RewardForKillType::SoftCurrency;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    std::string TutorialId;  // empty, or the id under which tutorial steps find this enemy; may be left out
    int Index = 0;
};

struct HeadOfficeElement {
    std::string Guid;
    glm::vec3 Position{0};
};

struct MineElement {
    std::string Guid;
    glm::vec3 Position{0};
    int Tier = 1;
    SpecialResourceType ResourceType = SpecialResourceType::None;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    CardType CardNeededType{};
    int CardNeededTier = 1;
    std::vector<CardType> CardOpened;
    int Index = 0;
};

struct BuildingElement {
    std::string Guid;
    glm::vec3 Position{0};
    int Tier = 1;
    std::vector<CardType> CardOpened;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    int Index = 0;
};

struct LevelContent {
    std::vector<EnvironmentElement> Environments;
    std::vector<EnemyElement> Enemies;
    std::optional<HeadOfficeElement> HeadOffice;  // absent when the file has none that can be read
    std::vector<MineElement> Mines;
    std::vector<BuildingElement> Buildings;

    // `source` names the file in the error lines. False, with nothing read, for a text that is no JSON object.
    static bool TryParse(std::string_view text, std::string_view source, LevelContent& out);
    static bool TryRead(const nlohmann::json& json, std::string_view source, LevelContent& out);
};

// How the error lines name an element: "Enemies[4]", its list and its index there.
[[nodiscard]] std::string DescribeElement(std::string_view list, int index);
// "[Level] - <source>: <element> is skipped: <problem>", through the framework's error log.
void LogSkippedElement(std::string_view source, std::string_view element, std::string_view problem);

}  // namespace Gameplay
