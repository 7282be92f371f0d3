#pragma once

#include "field/records/FactoryParams.h"
#include "framework/numbers/BigInteger.h"

// What the spawner factories are given: the loaded spawner template, the cell it stands on, and its content (the tier
// of the unit or tool it holds, or the coins or Pills it pays).
namespace Gameplay {

class LevelCell;

struct UnitSpawnerParams {
    TemplatePtr Template;
    int Tier = 1;
    Gameplay::LevelCell* LevelCell = nullptr;
};

struct ToolSpawnerParams {
    TemplatePtr Template;
    int Tier = 1;
    Gameplay::LevelCell* LevelCell = nullptr;
};

struct SoftCurrencySpawnerParams {
    TemplatePtr Template;
    Gameplay::LevelCell* LevelCell = nullptr;
    Brennic::BigInteger Reward = 0;
};

struct UpgradeCurrencySpawnerParams {
    TemplatePtr Template;
    Gameplay::LevelCell* LevelCell = nullptr;
    int Reward = 0;
};

}  // namespace Gameplay
