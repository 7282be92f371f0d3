#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/enums/GridKinds.h"
#include "data/saves/SaveDataKeeper.h"
#include "framework/records/Array2D.h"
#include "framework/records/BfSerialized.h"
#include "framework/records/DateTime.h"
#include "framework/records/RecordDescription.h"

// The level in play as it can be rebuilt: one keeper a grid cell (first index the column, second the row, as the
// grid holds them), the unit counter, where the head office stands, the unit kinds the purchase draws from, and when
// the snapshot was taken (the device's local time). `RestorePoint` is the latest snapshot, `RestorePointBackup` the
// one before it; each is its own file, "Gameplay.Data.Saves.Levels.<name>.gd" in the data folder. Cloning one into
// the other copies the grid into a new array but shares the kinds' records, which no one changes once written.
// Constructing or loading a record writes nothing; `ClearData` writes the cleared record.
namespace Gameplay {

template <class T>
class RestorePointRecord : public Brennic::BfSerialized<T> {
public:
    bool Valid = false;
    Brennic::DateTime DateTime = Brennic::DateTime::GetMinValue();
    std::optional<Brennic::Array2D<SaveDataKeeper>> SaveData;
    int32_t UnitsCount = 0;
    SavedVector3 HeadOfficePosition;
    std::optional<std::vector<UnitType>> AvailableUnitTypes;

    // Back to a new record's values, and written.
    void ClearData() {
        Valid = false;
        DateTime = Brennic::DateTime::GetMinValue();
        SaveData.reset();
        UnitsCount = 0;
        HeadOfficePosition = {};
        AvailableUnitTypes.reset();
        this->SaveToFile();
    }

protected:
    template <class Source>
    void CloneFrom(const RestorePointRecord<Source>& source) {
        if (!source.Valid) return;
        DateTime = source.DateTime;
        // A new array of new keepers that share the kinds' records.
        SaveData = source.SaveData;
        UnitsCount = source.UnitsCount;
        HeadOfficePosition = source.HeadOfficePosition;
        AvailableUnitTypes = source.AvailableUnitTypes;
        Valid = true;
    }

    template <class Record>
    static void DescribeMembers(Brennic::RecordClass<Record>& record) {
        record.Add("Valid", &RestorePointRecord::Valid);
        record.Add("DateTime", &RestorePointRecord::DateTime);
        record.Add("SaveData", &RestorePointRecord::SaveData);
        record.Add("UnitsCount", &RestorePointRecord::UnitsCount);
        record.Add("HeadOfficePosition", &RestorePointRecord::HeadOfficePosition);
        record.Add("AvailableUnitTypes", &RestorePointRecord::AvailableUnitTypes);
    }
};

class RestorePointBackup;

class RestorePoint final : public RestorePointRecord<RestorePoint> {
public:
    // Copies the backup when it is valid, else changes nothing; writes nothing.
    void CloneDataFromBackup(const RestorePointBackup& backup);

    static void DescribeRecord(Brennic::RecordClass<RestorePoint>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.RestorePoint");
        DescribeMembers(record);
    }
};

class RestorePointBackup final : public RestorePointRecord<RestorePointBackup> {
public:
    // Copies the point when it is valid, else changes nothing; writes nothing.
    void CloneDataFromRestorePoint(const RestorePoint& point) { CloneFrom(point); }

    static void DescribeRecord(Brennic::RecordClass<RestorePointBackup>& record) {
        record.SetName("Gameplay.Data.Saves.Levels.RestorePointBackup");
        DescribeMembers(record);
    }
};

inline void RestorePoint::CloneDataFromBackup(const RestorePointBackup& backup) {
    CloneFrom(backup);
}

}  // namespace Gameplay
