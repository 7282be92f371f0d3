// The shop in the real game, through the driver as a player uses it: opened from the head-up display once its
// level is reached, a free chest with its countdown, a paid chest, Pills and a banknote pack bought, and both ways
// out, after each of which the main view is back.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "flows/DriverFlow.h"

namespace Testing {
namespace {

class ShopFlowTests : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    ShopFlowTests() : DriverFlow(Player::SeenEveryLesson) {}

    [[nodiscard]] static bool Has(const nlohmann::json& list, std::string_view name, std::string_view key = "") {
        for (const auto& item : list) {
            const nlohmann::json& value = key.empty() ? item : item[std::string(key)];
            if (value.is_string() && value.get<std::string>() == name) return true;
        }
        return false;
    }
    [[nodiscard]] static bool HasTextStarting(const nlohmann::json& texts, std::string_view start) {
        for (const auto& text : texts) {
            if (text.get<std::string>().starts_with(start)) return true;
        }
        return false;
    }
    [[nodiscard]] bool IsInteractable(std::string_view button) {
        nlohmann::json state = Ask("state");
        for (const auto& item : state["buttons"]) {
            if (item["name"] == button) return item["interactable"].get<bool>();
        }
        return false;
    }
    // The main view is back and nothing covers it.
    void ExpectHome(std::string_view after) {
        nlohmann::json state = Ask("state");
        EXPECT_EQ(state["view"], "Main") << after;
        EXPECT_EQ(state["mainIsHide"], false) << after;
        EXPECT_TRUE(state["popups"].empty()) << after;
    }
    // Scrolls the shop toward its end, as a finger pushes the list up from the bottom of the screen.
    void PushListUp() {
        Do("press 540 300");
        for (int y = 500; y <= 1700; y += 200) Do("move 540 " + std::to_string(y));
        Do("release");
        Do("wait 1.5");
    }
    // Answers the chest purchase as the player would on the confirmation; without that popup in the scene, as it does.
    void ConfirmPaidChest() {
        ASSERT_TRUE(Has(Ask("state")["popups"], "Shop Container")) << "the purchase is asked for";
        Do("click Button1");
        Do("wait 1");
    }
    // The chest view comes up with every chest granted: a tap opens the chest, the next lets it go.
    void LetTheChestGo() {
        ASSERT_EQ(Ask("state")["view"], "Chest");
        Do("click Button0");
        Do("wait 1");
        Do("click Button0");
        Do("wait 1");
        EXPECT_EQ(Ask("state")["view"], "Shop") << "back to the shop";
    }
};

TEST_F(ShopFlowTests, APlayerShopsFromTheHudAndComesBackToTheMainViewEachTime) {
    Do("ready");
    EXPECT_FALSE(IsInteractable("ShopButton")) << "locked on the first levels";
    ExpectHome("at the start");
    Do("progress 2");
    ASSERT_TRUE(IsInteractable("ShopButton"));

    Do("click ShopButton");
    Do("wait 1");
    nlohmann::json state = Ask("state");
    EXPECT_EQ(state["view"], "Shop");
    EXPECT_EQ(state["mainIsHide"], true);

    // A free chest, then its countdown to the next one.
    Do("click FreeChest");
    Do("wait 2.5");
    EXPECT_TRUE(HasTextStarting(Ask("state")["texts"], "3h 59m")) << Ask("state")["texts"];
    LetTheChestGo();

    // A paid chest for 20 of the 100 banknotes given.
    Do("grant banknotes 100");
    Do("click Chest2Card");
    Do("wait 0.5");
    ConfirmPaidChest();
    EXPECT_EQ(Ask("state")["banknotes"], 80);
    LetTheChestGo();

    // Further down: Pills for banknotes, and a pack of banknotes through the store's confirmation.
    PushListUp();
    PushListUp();
    int pills = Ask("state")["pills"].get<int>();
    Do("click Pills75Card");
    state = Ask("state");
    EXPECT_EQ(state["pills"], pills + 75);
    EXPECT_EQ(state["banknotes"], 75);
    Do("click Banknotes1000Card");
    Do("wait 0.2");
    Do("click Buy");
    Do("wait 0.2");
    EXPECT_EQ(Ask("state")["banknotes"], 1075);

    Do("click CloseButton");
    Do("wait 1");
    ExpectHome("after the close button");

    Do("click ShopButton");
    Do("wait 1");
    ASSERT_EQ(Ask("state")["view"], "Shop");
    Do("back");
    Do("wait 1");
    ExpectHome("after the back button");
    // The shop's pictures are drawn apart from its code; one still missing only draws nothing.
    for (const std::string& error : log.GetErrors()) {
        bool missingPicture =
            error.find("content/sprites/") != std::string::npos && error.find("does not exist") != std::string::npos;
        EXPECT_TRUE(missingPicture) << error;
    }
}

}  // namespace
}  // namespace Testing
