#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "engine/content/Template.h"
#include "framework/numbers/BigInteger.h"

// What the factories of grid objects are given: the loaded template to make and what to write into the new object.
// Positions are world positions; `LevelCells` the cells a building covers; `OpenedCardTypes` the cards opening a
// building hands out; `ChestType` the chest it gives (`None` for none).
namespace Gameplay {

class LevelCell;

using TemplatePtr = std::shared_ptr<const Engine::Template>;

struct EnemyParams {
    TemplatePtr Template;
    glm::vec3 Position{0};
    int Tier = 1;
    RewardForKillType RewardType = RewardForKillType::SoftCurrency;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    std::string TutorialId;  // empty, or the tag under which tutorial steps find the enemy
};

struct ClosedBuildingParams {
    TemplatePtr Template;
    glm::vec3 Position{0};
    int Tier = 1;
    std::vector<CardType> OpenedCardTypes;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
};

struct ClosedMineParams {
    TemplatePtr Template;
    glm::vec3 Position{0};
    int Tier = 1;
    SpecialResourceType ResourceType = SpecialResourceType::None;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    CardType NeededCardType{};
    int NeededCardTier = 1;
    std::vector<CardType> OpenedCardTypes;
};

struct BuildingParams {
    TemplatePtr Template;
    std::vector<LevelCell*> LevelCells;
    glm::vec3 Position{0};
    std::vector<CardType> OpenedCardTypes;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
};

struct MineParams {
    TemplatePtr Template;
    std::vector<LevelCell*> LevelCells;
    glm::vec3 Position{0};
    Gameplay::SpecialResourceType SpecialResourceType = Gameplay::SpecialResourceType::None;
    int NumberOnLevel = 0;
    CardType NeededCardType{};
    int NeededCardTier = 1;
    std::vector<CardType> OpenedCardTypes;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
};

// Both counts start at 0; the creator sets the one its kind of loot uses.
struct RewardEntityParams {
    TemplatePtr Template;
    LevelCell* Cell = nullptr;
    RewardForKillType RewardType = RewardForKillType::SoftCurrency;
    ChestType RewardChestType = ChestType::None;
    int IntCount = 0;
    Brennic::BigInteger BigIntegerCount = 0;
};

}  // namespace Gameplay
