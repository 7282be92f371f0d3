#pragma once

#include "framework/records/BfSerialized.h"
#include "framework/records/RecordDescription.h"

// The two free-chest slots as "Gameplay.Data.Saves.Chests.FreeChestData.gd" keeps them: when each was last used,
// in the device's local time, or the largest date and time while it is available. A new record holds the smallest
// date and time in both, so that both slots have cooled down by the first check; constructing one writes nothing.
namespace Gameplay {

struct FreeChestData : Brennic::BfSerialized<FreeChestData> {
    Brennic::DateTime Chest1 = Brennic::DateTime::GetMinValue();
    Brennic::DateTime Chest2 = Brennic::DateTime::GetMinValue();

    static void DescribeRecord(Brennic::RecordClass<FreeChestData>& record) {
        record.SetName("Gameplay.Data.Saves.Chests.FreeChestData");
        record.Add("Chest1", &FreeChestData::Chest1);
        record.Add("Chest2", &FreeChestData::Chest2);
    }
};

}  // namespace Gameplay
