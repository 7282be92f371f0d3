/*
 * Takes a level snapshot through its whole life: written to a file and read back, copied to a
 * backup and returned from it, and cleared. MakeSnapshot fills one grid with cells of different
 * kinds, and the tests compare against the literal values set there, so the two have to change
 * together. Saving and loading go through the storage that the fixture opens on a scratch folder.
 * Grids are copied between point and backup, while the records inside the cells are shared.
 */
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/saves/RestorePoint.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay::Testing {
namespace {

class RestorePointTests : public ::testing::Test {
protected:
    // Both members are built before this body runs, so the folder exists when the storage is
    // opened on it. Saving or loading before this point would have no scratch folder to go to.
    RestorePointTests() { app.Get().OpenStorage(folder.GetPath()); }

    ::Testing::TestApplication app;
    ::Testing::ScratchFolder folder;
};

// A 9 by 2 snapshot holding a cell of every kind.
RestorePoint MakeSnapshot() {
    RestorePoint point;
    point.Valid = true;
    point.DateTime = {638'000'000'000'000'000, Brennic::DateTimeKind::Local};
    point.SaveData = Brennic::Array2D<SaveDataKeeper>(9, 2);
    auto unit = std::make_shared<UnitSaveData>();
    unit->Tier = 4;
    // The target stands on (0, 0), the same numbers an unset coordinate could hold, so only
    // CombatTargetIsNull tells that there is one.
    unit->CombatTargetCoordinate.x = 0;
    unit->CombatTargetCoordinate.y = 0;
    unit->CombatTargetIsNull = false;
    unit->UnitType = UnitType::Supporter;
    // The fractions in this snapshot, such as 0.25, 0.5 and -2.5, are exact in binary, which lets
    // the reading test compare them with plain equality.
    unit->Health = 0.25f;
    unit->KnockdownState = true;
    unit->KnockdownRecoveryProgress = 0.5;
    auto mine = std::make_shared<MineSaveData>();
    mine->IsActive = true;
    mine->IsAutomated = true;
    mine->Tier = 7;
    mine->CurrentTimer = 3.5f;
    auto chest = std::make_shared<RewardSaveData>();
    chest->Type = RewardForKillType::Chest;
    chest->ChestType = ChestType::Chest3;
    chest->BigIntegerCount = "0";
    auto coins = std::make_shared<SpawnerSaveData>();
    coins->ContentType = SpawnerContentType::SoftCurrency;
    // An amount of 30 digits fits no 64-bit integer, so it is carried as decimal text. The units
    // spawner below puts a plain number into the same member.
    coins->ContentParams = std::string("123456789012345678901234567890");
    auto units = std::make_shared<SpawnerSaveData>();
    units->ContentType = SpawnerContentType::UnitSpecial;
    units->SpecialSpawner = true;
    units->ContentParams = 3;
    auto exit = std::make_shared<BuildingSaveData>();
    exit->Type = BuildingType::LevelFinish;
    auto zombie = std::make_shared<CombatTargetSaveData>();
    zombie->HealthValue = 0.75f;
    Brennic::Array2D<SaveDataKeeper>& cells = *point.SaveData;
    cells(0, 0) = {ObjectType::Unit, unit};
    cells(1, 0) = {ObjectType::Mine, mine};
    cells(2, 0) = {ObjectType::Reward, chest};
    cells(3, 0) = {ObjectType::Spawner, coins};
    cells(4, 0) = {ObjectType::Spawner, units};
    cells(5, 0) = {ObjectType::Building, exit};
    cells(6, 0) = {ObjectType::CombatTarget, zombie};
    // A cell may have a type and no record; the reader has to keep the type and leave the pointer
    // null.
    cells(7, 0) = {ObjectType::Environment, nullptr};
    // The one filled cell in the second row. Its neighbour (8, 0) stays untouched, so swapped
    // indices or a shifted row would be noticed.
    cells(8, 1) = {ObjectType::Tool, std::make_shared<ToolSaveData>()};
    point.UnitsCount = 5;
    point.HeadOfficePosition.x = 4;
    point.HeadOfficePosition.y = 0;
    point.HeadOfficePosition.z = -2.5f;
    // Supporter is listed twice on purpose of the check: order and repeats have to survive, which
    // a set would lose.
    point.AvailableUnitTypes = std::vector{UnitType::Supporter, UnitType::BeatsAround, UnitType::Supporter};
    return point;
}

TEST_F(RestorePointTests, ASnapshotOfEveryKindComesBackFromItsFileAsItWasWritten) {
    MakeSnapshot().SaveToFile();
    EXPECT_EQ(RestorePoint::GetFilePath(), folder.GetPath() / "Gameplay.Data.Saves.Levels.RestorePoint.gd");

    RestorePoint read = RestorePoint::LoadOrCreate();
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.DateTime.ticks, 638'000'000'000'000'000);
    ASSERT_TRUE(read.SaveData);
    const Brennic::Array2D<SaveDataKeeper>& cells = *read.SaveData;
    ASSERT_EQ(cells.GetLength(0), 9);
    ASSERT_EQ(cells.GetLength(1), 2);
    // The cast looks at the record's real type, so it gives null both for a missing record and for
    // one read back as another kind. The assertion after it guards the uses that follow.
    auto* unit = dynamic_cast<UnitSaveData*>(cells(0, 0).Data.get());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Tier, 4);
    EXPECT_FALSE(unit->CombatTargetIsNull) << "a target on cell (0, 0) is still a target";
    EXPECT_EQ(unit->UnitType, UnitType::Supporter);
    EXPECT_EQ(unit->Health, 0.25f);
    EXPECT_TRUE(unit->KnockdownState);
    EXPECT_EQ(unit->KnockdownRecoveryProgress, 0.5);
    auto* mine = dynamic_cast<MineSaveData*>(cells(1, 0).Data.get());
    ASSERT_NE(mine, nullptr);
    // MakeSnapshot never sets IsHeadOffice, so this also checks that an untouched flag comes back
    // false.
    EXPECT_TRUE(mine->IsActive && mine->IsAutomated && !mine->IsHeadOffice);
    EXPECT_EQ(mine->Tier, 7);
    EXPECT_EQ(mine->CurrentTimer, 3.5f);
    auto* chest = dynamic_cast<RewardSaveData*>(cells(2, 0).Data.get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestType, ChestType::Chest3);
    auto* coins = dynamic_cast<SpawnerSaveData*>(cells(3, 0).Data.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(std::get<std::string>(coins->ContentParams), "123456789012345678901234567890");
    auto* units = dynamic_cast<SpawnerSaveData*>(cells(4, 0).Data.get());
    ASSERT_NE(units, nullptr);
    // std::get throws if the variant holds the other alternative, so a number that came back as
    // text would fail here too.
    EXPECT_EQ(std::get<int32_t>(units->ContentParams), 3) << "the same member holds a tier as a number";
    EXPECT_TRUE(units->SpecialSpawner);
    auto* exit = dynamic_cast<BuildingSaveData*>(cells(5, 0).Data.get());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Type, BuildingType::LevelFinish);
    auto* zombie = dynamic_cast<CombatTargetSaveData*>(cells(6, 0).Data.get());
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->HealthValue, 0.75f);
    EXPECT_EQ(cells(7, 0).Type, ObjectType::Environment);
    EXPECT_EQ(cells(7, 0).Data, nullptr);
    // A cell that was never filled comes back as None, distinct from the Environment cell, which
    // has a type but no record.
    EXPECT_EQ(cells(8, 0).Type, ObjectType::None);
    EXPECT_NE(dynamic_cast<ToolSaveData*>(cells(8, 1).Data.get()), nullptr);
    EXPECT_EQ(read.UnitsCount, 5);
    EXPECT_EQ(read.HeadOfficePosition.z, -2.5f);
    EXPECT_EQ(read.AvailableUnitTypes, (std::vector{UnitType::Supporter, UnitType::BeatsAround, UnitType::Supporter}));
    // Values alone could match after a logged problem, so the log has to be free of errors as
    // well.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(RestorePointTests, ABackupIsANewGridSharingTheRecordsAndANonValidSourceChangesNothing) {
    RestorePoint point = MakeSnapshot();
    RestorePointBackup backup;
    backup.CloneDataFromRestorePoint(point);
    ASSERT_TRUE(backup.Valid);
    EXPECT_EQ(backup.DateTime, point.DateTime);
    EXPECT_EQ(backup.UnitsCount, 5);
    EXPECT_EQ(backup.HeadOfficePosition, point.HeadOfficePosition);
    EXPECT_EQ(backup.AvailableUnitTypes, point.AvailableUnitTypes);
    // Compares the pointers, not the contents: a change made inside a record through the point
    // would be seen through the backup too.
    EXPECT_EQ((*backup.SaveData)(0, 0).Data, (*point.SaveData)(0, 0).Data) << "the kinds' records are shared";

    // A new snapshot replaces the point's grid; the backup keeps the old one.
    (*point.SaveData)(0, 0) = {};
    point.UnitsCount = 9;
    EXPECT_EQ((*backup.SaveData)(0, 0).Type, ObjectType::Unit);
    EXPECT_EQ(backup.UnitsCount, 5);

    // A default point is not valid, so copying from it must leave the backup's 5 units alone. The
    // same guard is then checked the other way round, where the point keeps its 9.
    RestorePoint empty;
    backup.CloneDataFromRestorePoint(empty);
    EXPECT_TRUE(backup.Valid);
    EXPECT_EQ(backup.UnitsCount, 5);
    RestorePointBackup emptyBackup;
    point.CloneDataFromBackup(emptyBackup);
    EXPECT_EQ(point.UnitsCount, 9);

    // A valid backup overwrites the point: the count goes from 9 back to 5 and the emptied cell
    // holds the unit again.
    point.CloneDataFromBackup(backup);
    EXPECT_EQ(point.UnitsCount, 5);
    EXPECT_EQ((*point.SaveData)(0, 0).Type, ObjectType::Unit);
}

TEST_F(RestorePointTests, ClearingWritesTheRecordOfANewGame) {
    RestorePointBackup backup;
    backup.CloneDataFromRestorePoint(MakeSnapshot());
    // The full record goes to disk first, and nothing saves after ClearData. Reading back an empty
    // record therefore shows that clearing writes the file itself.
    backup.SaveToFile();
    backup.ClearData();
    RestorePointBackup read = RestorePointBackup::LoadOrCreate();
    EXPECT_FALSE(read.Valid);
    EXPECT_EQ(read.DateTime, Brennic::DateTime::GetMinValue());
    EXPECT_FALSE(read.SaveData);
    EXPECT_EQ(read.UnitsCount, 0);
    EXPECT_EQ(read.HeadOfficePosition, SavedVector3{});
    EXPECT_FALSE(read.AvailableUnitTypes);
    // Clearing empties the record but leaves its file in place.
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath() / "Gameplay.Data.Saves.Levels.RestorePointBackup.gd"));
}

}  // namespace
}  // namespace Gameplay::Testing
