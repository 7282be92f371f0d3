#pragma once

#include <optional>
#include <vector>

#include "combat/patterns/IUnitCombatParams.h"
#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// What every attack pattern shares. A kind says which cells it hits (`CollectCells`); the base keeps of those the
// cells worth attacking, the same way for every kind: a cell of a kind units attack, whose object is not marked
// destroyed, and each object once, at its first cell in the pattern's order. The pattern grows with the unit's tier at
// the kind's middle and high tiers (`UnitImprovementSettings`); a kind without a settings row stays in its lowest band.
namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class DeathMark;
class Entity;
class LevelCell;
class LevelGrid;
class UnitImprovementSettings;
struct InputSettings;

class BaseUnitCombatParams : public Engine::Component, public IUnitCombatParams {
public:
    [[nodiscard]] bool GetNeedShowSideArrow() const override { return true; }
    [[nodiscard]] std::vector<LevelCell*> GetCells(LevelCell& firstCell, Utilities::SideType sideType,
                                                   std::optional<int> tier = std::nullopt) final;
    [[nodiscard]] std::vector<LevelCell*> GetEnemyCells(LevelCell& firstCell, Utilities::SideType sideType) final;
    void CollectEnemyCells(LevelCell& firstCell, Utilities::SideType sideType, std::vector<LevelCell*>& cells) final;

protected:
    // `kind` is the unit kind whose tier thresholds the pattern follows.
    explicit BaseUnitCombatParams(UnitType kind) : _kind(kind) {}
    void OnCreated() override;

    // Appends the cells hit when the unit attacks `firstCell` toward `sideType`, in the pattern's order, to the empty
    // `cells`; at `tier` when one is given, else at the unit's tier.
    virtual void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                              std::vector<LevelCell*>& cells) = 0;

    // The neighbour of `from` toward `sideType`; null outside the grid, for `Center` and for a null `from`.
    [[nodiscard]] LevelCell* Step(LevelCell* from, Utilities::SideType sideType) const;
    // Adds `cell` when there is one; answers whether there was.
    static bool AddIfAny(LevelCell* cell, std::vector<LevelCell*>& cells);
    // The given tier, else the unit's own.
    [[nodiscard]] int GetTier(std::optional<int> tier) const;
    [[nodiscard]] int GetMiddleTier() const;
    [[nodiscard]] int GetHighTier() const;

private:
    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<UnitImprovementSettings> _unitImprovementSettings;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<DeathMark>> _deathMarkTable;

    UnitType _kind;
    Engine::Ref<Entity> _entity;
};

}  // namespace Gameplay
