// The card, factory and purchase popups in the real game, driven by the commands a script gives: the head office's
// automation bought through its two popups, a card's popup left by the back button, and a paid chest declined for
// want of banknotes, then bought. After each path the main view is back with no popup open.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/fixtures/TestApplication.h"
#include "ui/popups/CardTilesContent.h"

namespace Gameplay::Testing {
namespace {

struct FlowFolders {
    ::Testing::ScratchFolder data;
    ::Testing::ScratchFolder content;
};

class CardPopupsFlowTests : public ::testing::Test, private FlowFolders {
protected:
    CardPopupsFlowTests()
        // Not about the tutorial: no lesson comes up over the popups.
        : driver({.dataFolder = data.GetPath() / "data",
                  .contentFolder = CopyContentWithCardTiles(content.GetPath()),
                  .lessonsShown = true}),
          commands(driver) {}

    nlohmann::json Ask(std::string_view command) { return nlohmann::json::parse(*commands.Execute(command)); }
    void Do(std::string_view command) { EXPECT_EQ(Ask(command), nlohmann::json({{"ok", true}})) << command; }
    nlohmann::json Popups() { return Ask("state")["popups"]; }
    nlohmann::json HeadOffice() {
        nlohmann::json state = Ask("state");
        for (const auto& object : state["objects"]) {
            if (object["type"] == "Mine" && object["cells"].size() == 10) return object;
        }
        return nullptr;
    }
    // The main view is back, with nothing over it, and the game plays on.
    void ExpectMainViewBack() {
        nlohmann::json state = Ask("state");
        EXPECT_EQ(state["popups"], nlohmann::json::array());
        EXPECT_EQ(state["view"], "Main");
        EXPECT_EQ(state["mainIsHide"], false);
        EXPECT_EQ(state["state"], "Process");
        EXPECT_EQ(state["errors"], 0) << ::testing::PrintToString(log.GetErrors());
    }

    ::Testing::LogCapture log;
    ::Testing::Driver driver;
    ::Testing::CommandLoop commands;
};

TEST_F(CardPopupsFlowTests, TheShelterIsAutomatedThroughItsTwoPopupsAndEveryOtherPopupLeadsBackToTheField) {
    Do("ready");
    Do("click Automate");
    Do("wait 1");
    EXPECT_EQ(Popups(), nlohmann::json::array({"Automining Popup - Automate"}));
    Do("click Button2");
    Do("wait 1");
    ExpectMainViewBack();

    Do("grant Shelter 2");
    Do("grant pills 15");
    Do("click Automate");
    Do("wait 1");
    EXPECT_EQ(Popups(), nlohmann::json::array({"Automining Popup - Upgrade"}));
    Do("click Button1");
    Do("wait 1.5");
    nlohmann::json state = Ask("state");
    EXPECT_EQ(state["popups"], nlohmann::json::array({"Automining Popup - Automate"}));
    EXPECT_EQ(state["pills"], 0);
    EXPECT_EQ(state["cards"]["Shelter"]["tier"], 1);
    Do("click Button1");
    Do("wait 1");
    EXPECT_EQ(HeadOffice()["automated"], true);
    ExpectMainViewBack();

    Do("card Shelter");
    Do("wait 1");
    EXPECT_EQ(Popups(), nlohmann::json::array({"Card Popup"}));
    Do("back");
    Do("wait 1");
    ExpectMainViewBack();

    Do("offer Chest2 20");
    Do("wait 1");
    EXPECT_EQ(Popups(), nlohmann::json::array({"Shop Container"}));
    Do("click Button1");
    Do("wait 1");
    EXPECT_EQ(Popups(), nlohmann::json::array({"Not Enough Hard Currency"})) << "no banknotes to pay with";
    Do("click Button0");
    Do("wait 1");
    ExpectMainViewBack();
    EXPECT_EQ(Ask("state")["pills"], 0) << "a declined chest grants nothing";

    Do("grant banknotes 20");
    Do("offer Chest2 20");
    Do("wait 1");
    Do("click Button1");
    Do("wait 1");
    EXPECT_GE(Ask("state")["pills"].get<int>(), 15) << "the chest's Pills";
    EXPECT_EQ(Ask("state")["view"], "Chest") << "the chest is shown";
    Do("click Button0");
    Do("wait 1");
    Do("click Button0");
    Do("wait 1");
    ExpectMainViewBack();
}

}  // namespace
// From the collection, a card with its copies but without the Pills: the upgrade asks for Pills, the Pills ask for
// banknotes, and the banknotes send the player to the shop's banknote packs; closing the shop brings the field back.
TEST_F(CardPopupsFlowTests, TheNotEnoughChainEndsAtTheShopsBanknotePacksAndTheShopLeadsBackToTheField) {
    auto isVisible = [this](std::string_view button) {
        const nlohmann::json state = Ask("state");
        for (const auto& shown : state["buttons"])
            if (shown["name"] == button) return true;
        return false;
    };
    Do("ready");
    Do("progress 2");
    Do("grant Shelter 2");
    Do("click CardsButton");
    Do("wait 1");
    ASSERT_EQ(Ask("state")["view"], "Cards");
    Do("click Review");
    Do("wait 1");
    ASSERT_EQ(Popups(), nlohmann::json::array({"Card Popup"}));
    Do("click Button1");
    Do("wait 1");
    ASSERT_EQ(Popups(), nlohmann::json::array({"Not Enough Upgrade Currency"}))
        << "the copies are there, the Pills not";
    Do("click Button1");
    Do("wait 1");
    ASSERT_EQ(Popups(), nlohmann::json::array({"Not Enough Hard Currency"})) << "no banknotes to pay the Pills with";
    Do("click Button1");
    Do("wait 1.5");
    nlohmann::json state = Ask("state");
    EXPECT_EQ(state["popups"], nlohmann::json::array());
    EXPECT_EQ(state["view"], "Shop");
    EXPECT_TRUE(isVisible("Banknotes30Card")) << "the shop opens at its banknote packs";
    EXPECT_FALSE(isVisible("Chest2Card"));
    EXPECT_EQ(state["cards"]["Shelter"]["tier"], 0) << "nothing was upgraded";

    Do("click CloseButton");
    Do("wait 1");
    ExpectMainViewBack();
}

}  // namespace Gameplay::Testing
