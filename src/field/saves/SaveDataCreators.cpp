/*
 * Turns a grid object into the pair the restore point stores: its object kind and a freshly filled
 * record. Each creator collects its values through `Require` or `RequireOnObject`, which throw
 * when a needed component is missing, so a record is handed out complete or not at all. The
 * creators keep no state between calls and change nothing on the object.
 */
#include "field/saves/SaveDataCreators.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "combat/health/Health.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/input/RewardEntity.h"
#include "field/level/BorderBuilding.h"
#include "field/level/HeadOffice.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/spawning/ISpawner.h"
#include "field/spawning/SpawnerContent.h"
#include "field/units/Unit.h"
#include "framework/numbers/BigInteger.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

// Looks the object up in a shared component table. The error names the object, the creator and the
// missing part, which points to the template to look at. The body can stay in this source file
// because the calls to it are here too.
template <class T>
T& SaveDataCreator::Require(Utilities::ComponentTable<T>& table, const char* what) const {
    T* component = table.Get(&GetObject()).TryGet();
    if (!component)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' has a {} but no {} to save", GetObject().GetName(), GetTypeName(), what));
    return *component;
}

// The same rule for components searched for on the object itself, used where this class has no
// table injected. `T` may be an interface, as with `ISpawner`.
template <class T>
T& SaveDataCreator::RequireOnObject(const char* what) const {
    T* component = GetObject().GetComponent<T>();
    if (!component)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' has a {} but no {} to save", GetObject().GetName(), GetTypeName(), what));
    return *component;
}

// The kind says everything about a decoration, so the record pointer is null and a reader must
// look at the kind first.
SaveDataKeeper EnvironmentSaveDataCreator::GetSaveData() {
    return {ObjectType::Environment, nullptr};
}

// `ToolSaveDataCreator` inherits this unchanged, so a tool's object must also carry an `ISpawner`
// and a `SpawnerContent`, or the call throws.
SaveDataKeeper SpawnerSaveDataCreator::GetSaveData() {
    const ISpawner& spawner = RequireOnObject<ISpawner>("spawner");
    auto data = std::make_shared<SpawnerSaveData>();
    data->ContentType = RequireOnObject<SpawnerContent>("SpawnerContent").GetType();
    data->SpecialSpawner = spawner.IsSpecialSpawner();
    // Held in a local because `get_if` takes an address and the pointer it returns must stay valid
    // for the next line.
    SpawnerSaveParam parameter = spawner.GetSaveParam();
    if (const int* number = std::get_if<int>(&parameter))
        data->ContentParams = static_cast<int32_t>(*number);
    else
        data->ContentParams = std::get<std::string>(parameter);
    return {ObjectType::Spawner, std::move(data)};
}

SaveDataKeeper UnitSaveDataCreator::GetSaveData() {
    auto data = std::make_shared<UnitSaveData>();
    data->Tier = Require(*_entityTable, "Entity").GetTier();
    std::optional<glm::ivec2> target = Require(*_unitCombatControllerTable, "UnitCombatController").GetCombatTarget();
    // The flag is what tells "no target" from a target in cell (0, 0): both write the coordinates
    // 0 and 0, but only the first sets the flag.
    data->CombatTargetIsNull = !target.has_value();
    data->CombatTargetCoordinate.x = target ? target->x : 0;
    data->CombatTargetCoordinate.y = target ? target->y : 0;
    data->UnitType = Require(*_unitTable, "Unit").GetType();
    data->Health = Require(*_healthTable, "Health").GetCurrentValue();
    const UnitKnockdownController& knockdown = Require(*_unitKnockdownControllerTable, "UnitKnockdownController");
    // The state and the progress are saved together, so a unit that is down can come back partly
    // recovered.
    data->KnockdownState = knockdown.GetIsKnockdown();
    data->KnockdownRecoveryProgress = knockdown.GetRecoveryProgress();
    return {ObjectType::Unit, std::move(data)};
}

// Health is the only value that changes hands here; tier, loot and position are not in the record.
SaveDataKeeper CombatTargetSaveDataCreator::GetSaveData() {
    auto data = std::make_shared<CombatTargetSaveData>();
    data->HealthValue = Require(*_healthTable, "Health").GetCurrentValue();
    return {ObjectType::CombatTarget, std::move(data)};
}

SaveDataKeeper MineSaveDataCreator::GetSaveData() {
    Mine& mine = Require(*_mineTable, "Mine");
    auto data = std::make_shared<MineSaveData>();
    // An optional marker, so it is tested and not required: its absence simply means an ordinary
    // factory.
    data->IsHeadOffice = GetObject().GetComponent<HeadOffice>() != nullptr;
    data->CurrentTimer = mine.GetTimer();
    // A mine may have no state yet. Both flags then keep the record's defaults, and the save does
    // not fail.
    if (const MineState* state = mine.GetState()) {
        data->IsActive = state->IsActive();
        data->IsAutomated = state->GetAutomated();
    }
    data->Tier = Require(*_entityTable, "Entity").GetTier();
    return {ObjectType::Mine, std::move(data)};
}

SaveDataKeeper BuildingSaveDataCreator::GetSaveData() {
    auto data = std::make_shared<BuildingSaveData>();
    // Whatever lacks a `BorderBuilding` is recorded as the level exit, so a new kind of building
    // on this creator would need its own case here.
    data->Type = GetObject().GetComponent<BorderBuilding>() ? BuildingType::Border : BuildingType::LevelFinish;
    return {ObjectType::Building, std::move(data)};
}

SaveDataKeeper RewardSaveDataCreator::GetSaveData() {
    // Read from the parameters held by the `RewardEntity`, not from what is displayed.
    const RewardEntityParams& params = RequireOnObject<RewardEntity>("RewardEntity").GetRewardEntityParams();
    auto data = std::make_shared<RewardSaveData>();
    data->Type = params.RewardType;
    data->ChestType = params.RewardChestType;
    data->IntCount = params.IntCount;
    // Written as decimal text, so an amount too large for a built-in integer keeps all its digits.
    // Both counts are stored, whichever one this loot uses.
    data->BigIntegerCount = Brennic::ToDecimal(params.BigIntegerCount);
    return {ObjectType::Reward, std::move(data)};
}

}  // namespace Gameplay
