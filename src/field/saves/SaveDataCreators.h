#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "field/saves/ISaveable.h"

// The save-record creators: one on each grid object template, by the object's kind. Each reads the object's state at
// the moment of the snapshot, through the component tables or on the object itself, and builds a new record. An
// object missing the component its record is read from is a mistake of its template: `InvalidOperationError`, which
// makes the snapshot fall back to the backup. A tool comes back as the parcel it stands in, so its creator writes a
// spawner's record: nothing of the field is lost to it, and it never stops the other cells from being saved.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class Health;
class Mine;
class Unit;
class UnitCombatController;
class UnitKnockdownController;

class SaveDataCreator : public Engine::Component, public ISaveable {
protected:
    SaveDataCreator() = default;

    // The object's component of `T` in `table`; `InvalidOperationError` naming `what` when it has none.
    template <class T>
    [[nodiscard]] T& Require(Utilities::ComponentTable<T>& table, const char* what) const;
    template <class T>
    [[nodiscard]] T& RequireOnObject(const char* what) const;

    Engine::Inject<Utilities::ComponentTable<Entity>> _entityTable;
};

// Decorations: nothing but their kind.
class EnvironmentSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<EnvironmentSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;
};

class SpawnerSaveDataCreator : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<SpawnerSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;
};

class ToolSaveDataCreator final : public SpawnerSaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<ToolSaveDataCreator>&) {}
};

class UnitSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<UnitSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;

private:
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
    Engine::Inject<Utilities::ComponentTable<UnitCombatController>> _unitCombatControllerTable;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownControllerTable;
};

// Enemies and containers, the closed buildings and factories among them.
class CombatTargetSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<CombatTargetSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;

private:
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
};

// Factories, conquered or working, and the head office.
class MineSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<MineSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;

private:
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
};

// Conquered borders and the conquered level exit.
class BuildingSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<BuildingSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;
};

class RewardSaveDataCreator final : public SaveDataCreator {
public:
    static void DescribeFields(Engine::Fields<RewardSaveDataCreator>&) {}
    [[nodiscard]] SaveDataKeeper GetSaveData() override;
};

}  // namespace Gameplay
