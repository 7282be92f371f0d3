#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/CachedComponent.h"

// A unit's part in combat outside the entity world: the cell of the target it attacks (saved with the unit and given
// back by `ManualStart` on a restore), the search for targets on cells that the drag preview asks before a drop, and
// the fight of one unit over a span of time away.
//
// The cell search mirrors the live choice of targets: first the neighbour toward the preferred side, then the side
// neighbours of the kinds units attack, the lowest tier first and, among equals, the one with the least health left
// (ties in the order up, right, down, left). Objects marked destroyed are passed over.
//
// `SimulateTime` plays the fight out in closed form: the unit kills its main target and everything else its pattern
// reaches, target after target, with the damage multiplier of its cell frozen at its start value, exactly as the live
// damage would over the same span. A target left at no health without being marked destroyed counts as dead, and
// what cannot lose health lasts for ever; every step that leaves time over ends with a death, so the fight takes at
// most one step for each target within reach, however long the span.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class DeathMark;
class EnemyCombatController;
class Entity;
class Health;
class IAmplifier;
class IUnitCombatParams;
class LevelCell;
class LevelGrid;
class Unit;
class UnitDamageCalculator;
class UnitKnockdownController;
struct InputSettings;

class UnitCombatController final : public Utilities::CachedComponent<UnitCombatController> {
public:
    // In content: {"type": "UnitCombatController"}; the unit's attack pattern is a component of the same object.
    static void DescribeFields(Engine::Fields<UnitCombatController>& fields);

    // The coordinate of the cell of the unit's main target; none without one.
    [[nodiscard]] std::optional<glm::ivec2> GetCombatTarget() const { return _combatTarget; }
    void SetCombatTarget(std::optional<glm::ivec2> coordinate) { _combatTarget = coordinate; }
    // A restored unit attacks toward its saved target again.
    void ManualStart(glm::ivec2 coordinate) { _combatTarget = coordinate; }

    // The unit's own attack pattern; null when it has none.
    [[nodiscard]] IUnitCombatParams* GetCombatParams();

    // Whether a side neighbour of `cell` is of a kind units attack.
    [[nodiscard]] bool ThereAreEnemiesNearby(LevelCell& cell) const;
    // The targets the unit would attack from `startCell`, preferring `sideType`: the cell of its main target, every
    // cell it would damage and the side it would attack toward. False, with `baseTarget` = `startCell`, no targets
    // and `Center`, when there is nothing to attack.
    bool TrySearchTargets(LevelCell& startCell, Utilities::SideType sideType, LevelCell*& baseTarget,
                          std::vector<LevelCell*>& allTargets, Utilities::SideType& outSideType);
    // The cells the pattern hits when it attacks `startCell` toward `sideType`, for the drag's highlight.
    [[nodiscard]] std::vector<LevelCell*> GetCellsForAttackLightning(LevelCell& startCell,
                                                                     Utilities::SideType sideType);
    [[nodiscard]] bool GetNeedShowSideArrow();

    // The damage multiplier of the unit's cell while it rests: 1 plus what each resting supporter around it adds.
    [[nodiscard]] float GetAmplifier();
    // Fights for `seconds` of time away; nothing at all for a span that is not positive. `autoEndKnockdown` matters
    // only in a mode where units are knocked down, which the game does not play.
    void SimulateTime(double seconds, bool autoEndKnockdown);

private:
    // What the search passes over: objects marked destroyed and, for the fight away, objects with no health left.
    enum class DeadTargets { Marked, MarkedOrExhausted };

    bool TrySearchTargets(LevelCell& startCell, Utilities::SideType sideType, DeadTargets dead, LevelCell*& baseTarget,
                          std::vector<LevelCell*>& allTargets, Utilities::SideType& outSideType);
    // The pattern's enemy cells from `firstCell`, without those the search passes over.
    void CollectTargets(LevelCell& firstCell, Utilities::SideType sideType, DeadTargets dead,
                        std::vector<LevelCell*>& targets);
    [[nodiscard]] bool IsAttackable(const LevelCell& cell, DeadTargets dead);
    [[nodiscard]] bool IsDead(const LevelCell& cell, DeadTargets dead);
    [[nodiscard]] float GetHealth(const LevelCell& cell);

    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<Utilities::ComponentTable<EnemyCombatController>> _enemyCombatControllerTable;
    Engine::Inject<Utilities::ComponentTable<DeathMark>> _deathMarkTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownControllerTable;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<Utilities::ComponentTable<IAmplifier>> _amplifierTable;
    Engine::Inject<UnitDamageCalculator> _unitDamageCalculator;

    std::optional<glm::ivec2> _combatTarget;
    Engine::Ref<IUnitCombatParams> _combatParams;
    bool _combatParamsLookedUp = false;
};

}  // namespace Gameplay
