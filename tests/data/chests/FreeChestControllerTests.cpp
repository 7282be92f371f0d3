/*
 * Checks two free-chest slots that each cool down for four hours after use, measured by the device
 * clock and kept in a file between runs. `OpenChest` takes a free slot, `GetCount` tells how many
 * are free and `GetNextIn` how long until the nearest one returns. The tests move the clock and
 * then run a frame, in which the controller notices the slots that are due. `OnChangeState` is
 * counted to show that each slot taken or freed is announced once.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/cards/CardServicesFixture.h"
#include "data/chests/FreeChestData.h"

namespace Gameplay::Testing {
namespace {

// In seconds, the unit in which `GetNextIn` counts.
constexpr double Hour = 3600.0;
// `NextIn` is read a frame or so after the slot was taken.
constexpr double Slack = 1.0;

class FreeChestControllerTests : public CardServicesFixture {
protected:
    [[nodiscard]] FreeChestController& GetFreeChests() { return Get<FreeChestController>(); }

    void WatchChanges() {
        GetFreeChests().OnChangeState.Subscribe([this] { ++changes; });
    }

    int changes = 0;
};

TEST_F(FreeChestControllerTests, AFreshInstallationOffersTwoChestsAfterTheFirstFrameAndEachTakenCoolsDown) {
    EXPECT_FALSE(std::filesystem::exists(FreeChestData::GetFilePath()));
    Start();
    EXPECT_TRUE(std::filesystem::exists(FreeChestData::GetFilePath()));
    EXPECT_EQ(GetFreeChests().GetCount(), 2);
    EXPECT_EQ(GetFreeChests().GetNextIn().count(), 0.0);
    WatchChanges();

    GetFreeChests().OpenChest();
    EXPECT_EQ(GetFreeChests().GetCount(), 1);
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 4 * Hour, Slack);
    _app.RunSeconds(60);
    GetFreeChests().OpenChest();
    EXPECT_EQ(GetFreeChests().GetCount(), 0);
    // The slot taken first is the nearer one.
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 4 * Hour - 60, Slack);
    // With no slot free this does nothing, so the count of changes stays at 2.
    GetFreeChests().OpenChest();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(FreeChestControllerTests, ASlotThatHasCooledDownIsFreedWhileTheOtherKeepsCooling) {
    Start();
    GetFreeChests().OpenChest();
    _app.GetClock().Jump(2 * Hour);
    _app.RunFrames(1);
    GetFreeChests().OpenChest();
    WatchChanges();

    // The first slot has now cooled for 2 h + 2 h - 1 s, one second short of its four hours.
    _app.GetClock().Jump(2 * Hour - 1);
    _app.RunFrames(1);
    EXPECT_EQ(GetFreeChests().GetCount(), 0);
    _app.RunSeconds(2);
    EXPECT_EQ(GetFreeChests().GetCount(), 1);
    EXPECT_EQ(changes, 1);
    // The second slot was taken two hours later and has used 2 h + 1 s, which leaves 2 h - 1 s.
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 2 * Hour - 1, Slack);

    // Slot 1 is free again, so it is the one taken next.
    GetFreeChests().OpenChest();
    EXPECT_EQ(GetFreeChests().GetCount(), 0);
    // The slot just taken waits the full four hours, so the other one is still the nearest.
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 2 * Hour - 1, Slack);
}

TEST_F(FreeChestControllerTests, TheSlotsSurviveARestartAndFollowTheDeviceClock) {
    Start();
    GetFreeChests().OpenChest();
    GetFreeChests().OpenChest();

    StartAgain();
    EXPECT_EQ(GetFreeChests().GetCount(), 0);
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 4 * Hour, Slack);

    // Set back, the clock makes the wait longer; set 4 hours ahead of the use, it frees both on the next frame.
    _app.GetClock().Jump(-Hour);
    _app.RunFrames(1);
    // The wait is not capped at the normal four hours: one hour back on the clock adds one hour.
    EXPECT_NEAR(GetFreeChests().GetNextIn().count(), 5 * Hour, Slack);
    WatchChanges();
    _app.GetClock().Jump(5 * Hour);
    _app.RunFrames(1);
    EXPECT_EQ(GetFreeChests().GetCount(), 2);
    // Both slots come free in the same frame, yet each raises its own event.
    EXPECT_EQ(changes, 2);

    StartAgain();
    EXPECT_EQ(GetFreeChests().GetCount(), 2);
}

TEST_F(FreeChestControllerTests, AnUnreadableRecordGivesTwoFreeChests) {
    Start();
    // Leaves one slot cooling, so a count of 2 later can only come from a fresh record.
    GetFreeChests().OpenChest();
    Restart();
    {
        std::ofstream(FreeChestData::GetFilePath(), std::ios::binary) << "torn";
    }
    Start();
    EXPECT_EQ(GetFreeChests().GetCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(FreeChestData::GetFilePath().string() + ".corrupt"));
}

}  // namespace
}  // namespace Gameplay::Testing
