#include "combat/objects/UnitCombatController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/ecs/TargetCandidates.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/patterns/IAmplifier.h"
#include "combat/patterns/IUnitCombatParams.h"
#include "data/content/InputSettings.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

using Utilities::SideType;

namespace {

constexpr SideType SideNeighbours[] = {SideType::Up, SideType::Right, SideType::Down, SideType::Left};
constexpr SideType CellsAround[] = {SideType::Up,   SideType::UpRight,  SideType::Right, SideType::DownRight,
                                    SideType::Down, SideType::DownLeft, SideType::Left,  SideType::UpLeft};

bool IsOneOf(const std::vector<ObjectType>& types, ObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsExhausted(float health) {
    return health < std::numeric_limits<float>::denorm_min();
}

}  // namespace

void UnitCombatController::DescribeFields(Engine::Fields<UnitCombatController>&) {}

IUnitCombatParams* UnitCombatController::GetCombatParams() {
    if (!_combatParamsLookedUp) {
        _combatParamsLookedUp = true;
        if (IUnitCombatParams* params = GetObject().GetComponent<IUnitCombatParams>())
            _combatParams = Engine::Ref<IUnitCombatParams>(params);
    }
    return _combatParams.TryGet();
}

bool UnitCombatController::ThereAreEnemiesNearby(LevelCell& cell) const {
    return _levelGrid->ThereAreNeighboringCellWithTypes(cell, _inputSettings->DestroingTypes);
}

bool UnitCombatController::TrySearchTargets(LevelCell& startCell, SideType sideType, LevelCell*& baseTarget,
                                            std::vector<LevelCell*>& allTargets, SideType& outSideType) {
    return TrySearchTargets(startCell, sideType, DeadTargets::Marked, baseTarget, allTargets, outSideType);
}

std::vector<LevelCell*> UnitCombatController::GetCellsForAttackLightning(LevelCell& startCell, SideType sideType) {
    IUnitCombatParams* params = GetCombatParams();
    return params ? params->GetCells(startCell, sideType) : std::vector<LevelCell*>{};
}

bool UnitCombatController::GetNeedShowSideArrow() {
    IUnitCombatParams* params = GetCombatParams();
    return params && params->GetNeedShowSideArrow();
}

float UnitCombatController::GetAmplifier() {
    float amplifier = 1.0f;
    Entity* own = _entitiesTable->Get(&GetObject()).TryGet();
    LevelCell* cell = own ? own->GetLevelCell() : nullptr;
    if (!cell) return amplifier;
    for (SideType side : CellsAround) {
        LevelCell* around = nullptr;
        if (!_levelGrid->TryToGetNeighboringCell(side, cell, around) || around->GetType() != ObjectType::Unit) continue;
        Engine::SceneObject* object = around->GetEntityObject();
        const UnitKnockdownController* knockdown = _unitKnockdownControllerTable->Get(object).TryGet();
        if (knockdown && knockdown->GetIsKnockdown()) continue;
        const Unit* unit = _unitTable->Get(object).TryGet();
        if (!unit || unit->GetType() != UnitType::Supporter) continue;
        if (const IAmplifier* supporter = _amplifierTable->Get(object).TryGet()) amplifier += supporter->GetIncrease();
    }
    return amplifier;
}

void UnitCombatController::SimulateTime(double seconds, bool) {
    if (!(seconds > 0)) return;
    Entity* own = _entitiesTable->Get(&GetObject()).TryGet();
    LevelCell* cell = own ? own->GetLevelCell() : nullptr;
    if (!cell) return;

    SideType side = SideType::Center;
    if (_combatTarget) {
        if (const LevelCell* target = _levelGrid->TryGetCell(*_combatTarget))
            side = LevelGrid::GetPositionOfSecondCellRelativeToFirst(*cell, *target, true);
    }
    const float amplifier = GetAmplifier();
    const int tier = own->GetTier();

    std::vector<LevelCell*> targets;
    std::vector<float> rates;  // health per second that the unit takes from each target
    std::vector<float> times;  // seconds each target lasts
    while (true) {
        LevelCell* baseTarget = nullptr;
        SideType nextSide = SideType::Center;
        if (!TrySearchTargets(*cell, side, DeadTargets::MarkedOrExhausted, baseTarget, targets, nextSide)) {
            _combatTarget = std::nullopt;
            return;
        }
        _combatTarget = baseTarget->GetCoordinate();

        rates.clear();
        times.clear();
        for (LevelCell* target : targets) {
            Engine::SceneObject* object = target->GetEntityObject();
            const EnemyCombatController* enemy = _enemyCombatControllerTable->Get(object).TryGet();
            const Entity* entity = target->GetEntity();
            float rate = 0.0f;
            // Only a health can fall: an object without one would take the whole span target after target, once for
            // every step it lasts, and never die.
            if (enemy && entity && _healthTable->Has(object))
                rate =
                    _unitDamageCalculator->GetDamageValue(tier, entity->GetTier(), enemy->GetEnemyType()) * amplifier;
            // A damage that is no finite positive number (a supporter taking more than it gives, a tier so high that
            // the damage overflows) does nothing rather than write garbage into a health.
            if (!(rate > 0) || !std::isfinite(rate)) rate = 0.0f;
            rates.push_back(rate);
            // What takes no damage lasts for ever.
            times.push_back(rate > 0 ? GetHealth(*target) / rate : std::numeric_limits<float>::infinity());
        }

        // The step ends when the main target dies; without it among the targets, when the last of them dies.
        auto main = std::find(targets.begin(), targets.end(), baseTarget);
        double limit = seconds;
        if (main != targets.end()) limit = std::min(static_cast<double>(times[main - targets.begin()]), seconds);
        const float longest = *std::max_element(times.begin(), times.end());
        const bool allWithin = std::all_of(times.begin(), times.end(), [limit](float time) { return time <= limit; });
        const double step = allWithin ? static_cast<double>(longest) : limit;

        bool killed = false;
        for (size_t i = 0; i < targets.size(); ++i) {
            Engine::SceneObject* object = targets[i]->GetEntityObject();
            if (rates[i] <= 0 || _deathMarkTable->Has(object)) continue;
            Health* health = _healthTable->Get(object).TryGet();
            if (!health) continue;
            // A target whose time is up is dead, whatever the rounding of its last share left.
            const bool dies = times[i] <= step;
            health->SetCurrentValue(dies ? 0.0f : health->GetCurrentValue() - rates[i] * static_cast<float>(step));
            killed = killed || dies;
        }

        // A step that does not use up the span ends with a death, and the dead are passed over from then on, so the
        // fight takes at most one step for each target within reach, however long the span. A step too short to
        // shrink a long span (a target with next to no health left) still counts by its death.
        const double left = seconds - step;
        if (!(left > 0) || !killed) return;
        seconds = left;
        side = nextSide;
    }
}

bool UnitCombatController::TrySearchTargets(LevelCell& startCell, SideType sideType, DeadTargets dead,
                                            LevelCell*& baseTarget, std::vector<LevelCell*>& allTargets,
                                            SideType& outSideType) {
    allTargets.clear();
    LevelCell* preferred = nullptr;
    if (_levelGrid->TryToGetNeighboringCell(sideType, &startCell, preferred) && IsAttackable(*preferred, dead)) {
        outSideType = sideType;
        CollectTargets(*preferred, sideType, dead, allTargets);
        if (!allTargets.empty()) {
            baseTarget = preferred;
            return true;
        }
    }

    TargetCandidates candidates;
    for (SideType side : SideNeighbours) {
        LevelCell* neighbour = nullptr;
        if (!_levelGrid->TryToGetNeighboringCell(side, &startCell, neighbour) || !IsAttackable(*neighbour, dead))
            continue;
        // What is left of it is its health, whether or not its controller has started yet.
        candidates.Add(*neighbour, neighbour->GetEntity()->GetTier(), GetHealth(*neighbour));
    }
    candidates.Sort();
    for (const TargetCandidates::Candidate& candidate : candidates) {
        outSideType = LevelGrid::GetPositionOfSecondCellRelativeToFirst(startCell, *candidate.cell, false);
        CollectTargets(*candidate.cell, outSideType, dead, allTargets);
        if (!allTargets.empty()) {
            baseTarget = candidate.cell;
            return true;
        }
    }

    baseTarget = &startCell;
    outSideType = SideType::Center;
    allTargets.clear();
    return false;
}

void UnitCombatController::CollectTargets(LevelCell& firstCell, SideType sideType, DeadTargets dead,
                                          std::vector<LevelCell*>& targets) {
    targets.clear();
    IUnitCombatParams* params = GetCombatParams();
    if (!params) return;
    params->CollectEnemyCells(firstCell, sideType, targets);
    if (dead == DeadTargets::MarkedOrExhausted)
        std::erase_if(targets, [this](const LevelCell* cell) { return IsExhausted(GetHealth(*cell)); });
}

bool UnitCombatController::IsAttackable(const LevelCell& cell, DeadTargets dead) {
    return IsOneOf(_inputSettings->DestroingTypes, cell.GetType()) && !IsDead(cell, dead);
}

bool UnitCombatController::IsDead(const LevelCell& cell, DeadTargets dead) {
    if (_deathMarkTable->Has(cell.GetEntityObject())) return true;
    return dead == DeadTargets::MarkedOrExhausted && IsExhausted(GetHealth(cell));
}

float UnitCombatController::GetHealth(const LevelCell& cell) {
    const Health* health = _healthTable->Get(cell.GetEntityObject()).TryGet();
    return health ? health->GetCurrentValue() : 1.0f;
}

}  // namespace Gameplay
