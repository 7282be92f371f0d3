#pragma once

#include <vector>

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "utilities/tables/ComponentTable.h"

// Counts the player's units on the field (unit spawners included) against the unit limit, knows the highest unit
// tier standing, and holds the three unit kinds of the level: on the first level the brawler three times, on the
// others three different kinds drawn at random. Every write of the count raises `OnCountChange`, an equal one too.
namespace Gameplay {

class LevelGrid;
class LevelProgress;
class MaximumUnitsCountCalculator;
class Unit;

class UnitsController final {
public:
    [[nodiscard]] int GetUnitsCount() const { return _unitsCount; }
    void SetUnitsCount(int count);
    Engine::Event<int> OnCountChange;

    // The default limit plus what the cards add.
    [[nodiscard]] int GetMaximumUnitsCount() const;
    // The highest tier among the units on the grid; 1 when there is none.
    [[nodiscard]] int GetMaximumUnitsTier() const;

    [[nodiscard]] const std::vector<UnitType>& GetAvailableUnitsTypes();
    // One of the level's kinds at random (making the kinds first when there are none).
    [[nodiscard]] UnitType GetRandomUnitType();
    // From a restore: a non-empty list is kept as it is; an empty one is rebuilt from the units on the grid.
    void LoadAvailableUnitTypes(const std::vector<UnitType>& unitTypes);
    // A new level: no units, new kinds.
    void Reset();

private:
    void MakeNewKinds();
    void FillUp();

    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<MaximumUnitsCountCalculator> _maximumUnitsCountCalculator;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;

    std::vector<UnitType> _availableUnitsTypes;
    bool _kindsMade = false;
    int _unitsCount = 0;
};

}  // namespace Gameplay
