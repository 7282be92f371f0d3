/*
 * Defines the values that a saved grid cell is made of and describes each of them to the record
 * framework. A keeper pairs an object type with a shared pointer to the polymorphic `SaveData`,
 * whose derived structs carry the details of one kind. Each type has a hand-written
 * `DescribeRecord` that gives its textual name and, for a struct with fields, the key of each
 * field. A field added to a struct therefore has to be added to its description too. The base's
 * description also lists the derived kinds, which ties a `SaveData` pointer to the concrete
 * records.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "framework/records/RecordDescription.h"
#include "utilities/vectors/SerializableVector2Int.h"
#include "utilities/vectors/SerializableVector3.h"

// What the level's restore point keeps of one grid cell: the kind of object standing on it and that kind's own
// record. An empty cell holds `None` and no record. The records are plain values written once by a snapshot and
// never changed afterwards, which is why a restore point and its backup may share them.
namespace Gameplay {

// An enum cannot have member functions, so the enums are described by free overloads, told apart
// by their parameter type. They are `inline` because several source files may include this header.
inline void DescribeRecord(Brennic::RecordEnum<ObjectType>& record) {
    record.SetName("Gameplay.Data.Enums.ObjectType");
}
inline void DescribeRecord(Brennic::RecordEnum<UnitType>& record) {
    record.SetName("Gameplay.Data.Enums.UnitType");
}
inline void DescribeRecord(Brennic::RecordEnum<RewardForKillType>& record) {
    record.SetName("Gameplay.Data.Enums.RewardForKillType");
}
inline void DescribeRecord(Brennic::RecordEnum<ChestType>& record) {
    record.SetName("Gameplay.Data.Enums.ChestType");
}
inline void DescribeRecord(Brennic::RecordEnum<SpawnerContentType>& record) {
    record.SetName("Gameplay.Data.Enums.SpawnerContentType");
}
inline void DescribeRecord(Brennic::RecordEnum<BuildingType>& record) {
    record.SetName("Gameplay.Data.Enums.BuildingType");
}

// The engine's vectors as the records name them.
struct SavedVector3 : Utilities::SerializableVector3 {
    static void DescribeRecord(Brennic::RecordClass<SavedVector3>& record) {
        record.SetName("Utilities.SerializableVector3");
        // x, y and z are inherited, so these pointers have the type of members of
        // `Utilities::SerializableVector3`, and `Add` has to accept them for a record of the
        // derived struct.
        record.Add("x", &SavedVector3::x);
        record.Add("y", &SavedVector3::y);
        record.Add("z", &SavedVector3::z);
    }
};

struct SavedVector2Int : Utilities::SerializableVector2Int {
    // Takes a `RecordClass` of this very struct: the description belongs to the derived type, and
    // the engine's vector needs to know nothing of records.
    static void DescribeRecord(Brennic::RecordClass<SavedVector2Int>& record) {
        record.SetName("Utilities.SerializableVector2Int");
        record.Add("x", &SavedVector2Int::x);
        record.Add("y", &SavedVector2Int::y);
    }
};

// The base of the kinds' records; a cell's record is one of the classes below.
struct SaveData {
    // Makes the records polymorphic: one held through a `SaveData` pointer can be told apart by
    // its run-time type, and deleting it through the base destroys the whole object.
    virtual ~SaveData() = default;

    // Only declared here, because its body names the derived structs, and those need a complete
    // `SaveData` to inherit from.
    static void DescribeRecord(Brennic::RecordClass<SaveData>& record);
};

struct UnitSaveData : SaveData {
    int32_t Tier = 0;
    SavedVector2Int CombatTargetCoordinate;
    // A coordinate is a plain pair of numbers with no value for "none", so the absence of a target
    // needs its own flag. Read it before using `CombatTargetCoordinate`.
    bool CombatTargetIsNull = true;
    // The member has the same name as its type and hides it inside the struct, so the type is
    // written with `Gameplay::` in front. The default is a real unit type and does not mark a
    // record as unfilled.
    Gameplay::UnitType UnitType = Gameplay::UnitType::MeleeWithSplash;
    float Health = 0;  // fraction of the whole, 0 to 1
    bool KnockdownState = false;
    double KnockdownRecoveryProgress = 0;

    static void DescribeRecord(Brennic::RecordClass<UnitSaveData>& record) {
        // The names and keys are string literals, independent of the C++ identifiers: renaming the
        // struct or a field in code leaves them as they are, and editing a literal changes the
        // described format.
        record.SetName("Gameplay.Data.Saves.Levels.UnitSaveData");
        record.Add("Tier", &UnitSaveData::Tier);
        record.Add("CombatTargetCoordinate", &UnitSaveData::CombatTargetCoordinate);
        record.Add("CombatTargetIsNull", &UnitSaveData::CombatTargetIsNull);
        record.Add("UnitType", &UnitSaveData::UnitType);
        record.Add("Health", &UnitSaveData::Health);
        record.Add("KnockdownState", &UnitSaveData::KnockdownState);
        record.Add("KnockdownRecoveryProgress", &UnitSaveData::KnockdownRecoveryProgress);
    }
};

struct MineSaveData : SaveData {
    bool IsHeadOffice = false;
    bool IsActive = false;
    bool IsAutomated = false;
    int32_t Tier = 0;
    float CurrentTimer = 0;  // seconds into the running cycle

    static void DescribeRecord(Brennic::RecordClass<MineSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.MineSaveData");
        record.Add("IsHeadOffice", &MineSaveData::IsHeadOffice);
        record.Add("IsActive", &MineSaveData::IsActive);
        record.Add("IsAutomated", &MineSaveData::IsAutomated);
        record.Add("Tier", &MineSaveData::Tier);
        record.Add("CurrentTimer", &MineSaveData::CurrentTimer);
    }
};

struct RewardSaveData : SaveData {
    RewardForKillType Type = RewardForKillType::SoftCurrency;
    Gameplay::ChestType ChestType = Gameplay::ChestType::None;
    int32_t IntCount = 0;
    // Text has no upper bound, while `IntCount` beside it ends at 2147483647.
    std::string BigIntegerCount;  // decimal text

    static void DescribeRecord(Brennic::RecordClass<RewardSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.RewardSaveData");
        record.Add("Type", &RewardSaveData::Type);
        record.Add("ChestType", &RewardSaveData::ChestType);
        record.Add("IntCount", &RewardSaveData::IntCount);
        record.Add("BigIntegerCount", &RewardSaveData::BigIntegerCount);
    }
};

struct SpawnerSaveData : SaveData {
    SpawnerContentType ContentType = SpawnerContentType::None;
    bool SpecialSpawner = false;
    // A tier or a number of Pills as a whole number, or coins as decimal text.
    Brennic::BoxedValue ContentParams;

    static void DescribeRecord(Brennic::RecordClass<SpawnerSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.SpawnerSaveData");
        record.Add("ContentType", &SpawnerSaveData::ContentType);
        record.Add("SpecialSpawner", &SpawnerSaveData::SpecialSpawner);
        record.Add("ContentParams", &SpawnerSaveData::ContentParams);
    }
};

struct BuildingSaveData : SaveData {
    // `Border` is a building type like the others, so a record whose type was never assigned
    // cannot be told from a saved border.
    BuildingType Type = BuildingType::Border;

    static void DescribeRecord(Brennic::RecordClass<BuildingSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.BuildingSaveData");
        record.Add("Type", &BuildingSaveData::Type);
    }
};

struct CombatTargetSaveData : SaveData {
    // Starts at the bottom of the range, so whoever creates the record has to set it, even for an
    // unharmed target.
    float HealthValue = 0;  // fraction of the whole, 0 to 1

    static void DescribeRecord(Brennic::RecordClass<CombatTargetSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.CombatTargetSaveData");
        record.Add("HealthValue", &CombatTargetSaveData::HealthValue);
    }
};

// Carries no fields: its type is all it tells. It still needs a name and an entry in the base's
// list, like the other kinds.
struct ToolSaveData : SaveData {
    static void DescribeRecord(Brennic::RecordClass<ToolSaveData>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.ToolSaveData");
    }
};

inline void SaveData::DescribeRecord(Brennic::RecordClass<SaveData>& record) {
    record.SetName("Gameplay.Data.Saves.Levels.SaveData");
    // A new kind of record needs a line here besides its own `DescribeRecord`, since a keeper's
    // `Data` is declared only as a pointer to the base.
    record.AddDerived<UnitSaveData>();
    record.AddDerived<MineSaveData>();
    record.AddDerived<RewardSaveData>();
    record.AddDerived<SpawnerSaveData>();
    record.AddDerived<BuildingSaveData>();
    record.AddDerived<CombatTargetSaveData>();
    record.AddDerived<ToolSaveData>();
}

struct SaveDataKeeper {
    // Nothing in the struct ties `Type` to `Data`: code that fills a keeper has to set both to
    // match, and code that reads one has to allow for a null `Data`.
    ObjectType Type = ObjectType::None;
    // Copying a keeper copies the pointer, not the record, so a change made through one copy would
    // show in the others. Put a new record in place instead of editing a shared one.
    std::shared_ptr<SaveData> Data;

    static void DescribeRecord(Brennic::RecordClass<SaveDataKeeper>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.SaveDataKeeper");
        record.Add("Type", &SaveDataKeeper::Type);
        record.Add("Data", &SaveDataKeeper::Data);
    }
};

}  // namespace Gameplay
