// A panel that waits for its feature: transparent and closed to presses until the progress reaches its level.
#include <gtest/gtest.h>

#include "GatingFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace Gameplay::Testing {
namespace {

// Makes a panel from this template, moves the game's progress and reads the CanvasGroup that
// HiddingGameContent controls. The fixture's settings open Shop at level 2, and no frame is run
// between a progress change and its check, so the panel has to react within the call.
constexpr std::string_view ShopPanel = R"({"name": "ShopPanel",
    "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                   {"type": "HiddingGameContent", "gameFeatureType": "Shop", "canvasGroup": "."}]})";

class HiddingGameContentTests : public GatingFixture {};

TEST_F(HiddingGameContentTests, ALockedFeatureHidesItsPanelUntilTheProgressReachesItsLevel) {
    auto& group = *Make(ShopPanel).GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group.GetAlpha(), 0);
    EXPECT_FALSE(group.IsInteractable());

    GetProgress().OpenLevel(1);
    EXPECT_EQ(group.GetAlpha(), 0) << "the shop opens at level 2";
    GetProgress().OpenLevel(2);
    EXPECT_EQ(group.GetAlpha(), 1) << "at once";
    EXPECT_TRUE(group.IsInteractable());

    // The gate works both ways: a reset has to hide a panel that was already open.
    GetProgress().ResetProgress();
    EXPECT_EQ(group.GetAlpha(), 0);
    EXPECT_FALSE(group.IsInteractable());
}

TEST_F(HiddingGameContentTests, APanelMadeAfterTheUnlockShowsFromTheStart) {
    // The level is reached before the panel exists, so it has to read the current progress when
    // made and cannot rely on a later change.
    GetProgress().OpenLevel(2);
    auto& group = *Make(ShopPanel).GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group.GetAlpha(), 1);
    EXPECT_TRUE(group.IsInteractable());
}

class HiddingWithoutSettingsTests : public GatingFixture {
protected:
    // Passing false leaves the progress settings unwritten, so no level is known for Shop.
    HiddingWithoutSettingsTests() : GatingFixture(false) {}
};

TEST_F(HiddingWithoutSettingsTests, AFeatureTheSettingsDoNotListLeavesThePanelAsTheSceneMadeIt) {
    auto& group = *Make(ShopPanel).GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group.GetAlpha(), 1);
    EXPECT_TRUE(group.IsInteractable());
    GetProgress().OpenLevel(3);
    EXPECT_EQ(group.GetAlpha(), 1);
}

}  // namespace
}  // namespace Gameplay::Testing
