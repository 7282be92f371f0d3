/*
 * Reads the restore point file afresh on each call and describes it as JSON, without using the
 * driver or the running level. The bytes are read and decoded first, and any standard exception
 * there becomes the answer itself. What was decoded is then listed cell by cell, with the clock
 * turned from local time into unix seconds.
 */
#include "support/driver/SavedStateFields.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <string>

#include "data/saves/RestorePoint.h"
#include "engine/content/EnumNames.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/RecordFile.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1 January 1970 in ticks since the year 1

// The record keeps the local wall clock; the driver's clock is in unix seconds.
Json WriteClock(const Brennic::DateTime& moment) {
    // Zero ticks mean that no moment was recorded, and give null instead of a date in the year 1.
    if (moment.ticks == 0) return nullptr;
    const int64_t sinceEpoch = moment.ticks - UnixEpochTicks;
    // The wall time is read as if it were UTC, just to look up the local offset near that moment.
    // At two hours ahead of UTC, noon on 1 January 1970 gives 43200 - 7200 = 36000.
    auto guess = static_cast<std::time_t>(sinceEpoch / TicksPerSecond);
    std::tm local{};
    localtime_r(&guess, &local);
    double seconds =
        static_cast<double>(sinceEpoch) / static_cast<double>(TicksPerSecond) - static_cast<double>(local.tm_gmtoff);
    return std::nearbyint(seconds * 1000) / 1000;
}

Json WriteTier(const Gameplay::SaveDataKeeper& keeper) {
    // A cast of a null pointer gives null, so a keeper without data ends at the null tier like a
    // kind that has none.
    if (const auto* unit = dynamic_cast<const Gameplay::UnitSaveData*>(keeper.Data.get())) return unit->Tier;
    if (const auto* mine = dynamic_cast<const Gameplay::MineSaveData*>(keeper.Data.get())) return mine->Tier;
    return nullptr;
}

}  // namespace

Json WriteSavedPoint(Driver&) {
    std::string bytes;
    Gameplay::RestorePoint point;
    try {
        if (!Brennic::RecordFile::TryRead(Gameplay::RestorePoint::GetFilePath(), bytes)) return {{"valid", false}};
        point = Brennic::BinaryRecord::Read<Gameplay::RestorePoint>(bytes);
    } catch (const std::exception& error) {
        return {{"damaged", error.what()}};
    }
    Json cells = Json::array();
    // A point without cell data still reports its other fields, with an empty list of cells.
    if (point.SaveData) {
        const auto& keepers = *point.SaveData;
        for (int x = 0; x < keepers.GetLength(0); ++x) {
            for (int y = 0; y < keepers.GetLength(1); ++y) {
                const Gameplay::SaveDataKeeper& keeper = keepers(x, y);
                if (keeper.Type == Gameplay::ObjectType::None) continue;
                cells.push_back({x, y, std::string(Engine::GetEnumName(keeper.Type)), WriteTier(keeper)});
            }
        }
    }
    return {{"valid", point.Valid},
            {"clock", WriteClock(point.DateTime)},
            {"unitsCount", point.UnitsCount},
            {"cells", std::move(cells)}};
}

}  // namespace Testing
