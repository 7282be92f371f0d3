/*
 * Runs navigation graphs written in JSON against views and popups, and checks which node is active
 * and which windows are on their way in or out. A graph moves from node to node along its outputs
 * until it reaches one that waits, for a button press or for a window to be gone. Tests drive it
 * with taps, the back button and a signal, and Settle lets the windows finish moving. Two node
 * kinds made here share static state with the tests, which the fixture sets afresh. A second group
 * loads faulty graphs and checks the message.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewsTestFixture.h"
#include "engine/core/Errors.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/NavigationGraphAsset.h"
#include "engine/views/NavigationNode.h"
#include "engine/views/NavigationNodeKinds.h"

namespace Engine {
namespace {

// A kind of the test's own, with a field: adds its amount to a total each time the graph passes.
class CountNode final : public NavigationNode {
public:
    // Static because the graph creates the node and the test has no hold on it. It outlives a
    // test, so the fixture sets it back to 0.
    static inline int total = 0;
    static void DescribeFields(Fields<CountNode>& fields) { fields.Add("amount", &CountNode::_amount); }

protected:
    void OnEnter() override {
        total += _amount;
        ContinueAlong(0);
    }

private:
    int _amount = 1;
};

// Takes the graph over whenever the game's signal fires while the graph runs, as the game's event portals do.
class SignalNode final : public NavigationNode {
public:
    // Must point at a live event before a graph with this node starts, as OnGraphStarted uses it
    // directly.
    static inline Event<>* signal = nullptr;
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnGraphStarted() override {
        // Subscribes for as long as the graph runs, not just while the node is active: nothing in
        // MainGraph leads to this node, so the event is the only way in. The id is kept to end the
        // subscription when the graph stops, after which the lambda must not reach this node.
        _subscription = signal->Subscribe([this] { BecomeActive(); }, this);
    }
    void OnGraphStopped() override { signal->Unsubscribe(_subscription); }
    void OnEnter() override { ContinueAlong(0); }

private:
    int _subscription = 0;
};

// A connection without an output leaves by port 0, and a button's place in its list is its port:
// ShopButton is 0 and CardsButton 1. The "back" output is followed on the back button. Closing the
// shop goes through WaitForHidden before Main returns; closing a popup goes straight to Back.
constexpr std::string_view MainGraph = R"({
  "entry": "start",
  "nodes": [
    {"id": "start", "kind": "ShowView", "view": "Main"},
    {"id": "menu", "kind": "WaitForButton", "window": "Main", "buttons": ["ShopButton", "CardsButton"]},
    {"id": "leaveMain", "kind": "HideView", "view": "Main"},
    {"id": "showShop", "kind": "ShowView", "view": "Shop"},
    {"id": "shop", "kind": "WaitForButton", "window": "Shop", "buttons": ["Panel/Close"]},
    {"id": "closeShop", "kind": "HideView", "view": "Shop"},
    {"id": "shopGone", "kind": "WaitForHidden", "window": "Shop"},
    {"id": "returnToMain", "kind": "ShowView", "view": "Main"},
    {"id": "back", "kind": "Back"},
    {"id": "cards", "kind": "ShowPopup", "popup": "Card Popup"},
    {"id": "counted", "kind": "Count", "amount": 5},
    {"id": "cardsOpen", "kind": "WaitForButton", "window": "Card Popup", "buttons": ["Panel/Button0"]},
    {"id": "closeCards", "kind": "HidePopup", "popup": "Card Popup"},
    {"id": "signal", "kind": "Signal"},
    {"id": "settings", "kind": "ShowPopup", "popup": "Settings"},
    {"id": "settingsOpen", "kind": "WaitForButton", "window": "Settings", "buttons": ["Panel/Button0"]},
    {"id": "closeSettings", "kind": "HidePopup", "popup": "Settings"}
  ],
  "connections": [
    {"from": "start", "to": "menu"},
    {"from": "menu", "output": 0, "to": "leaveMain"},
    {"from": "leaveMain", "to": "showShop"},
    {"from": "showShop", "to": "shop"},
    {"from": "shop", "to": "closeShop"},
    {"from": "shop", "output": "back", "to": "closeShop"},
    {"from": "closeShop", "to": "shopGone"},
    {"from": "shopGone", "to": "returnToMain"},
    {"from": "returnToMain", "to": "back"},
    {"from": "menu", "output": 1, "to": "cards"},
    {"from": "cards", "to": "counted"},
    {"from": "counted", "to": "cardsOpen"},
    {"from": "cardsOpen", "to": "closeCards"},
    {"from": "closeCards", "to": "back"},
    {"from": "signal", "to": "settings"},
    {"from": "settings", "to": "settingsOpen"},
    {"from": "settingsOpen", "to": "closeSettings"},
    {"from": "closeSettings", "to": "back"}
  ]})";

class NavigationGraphTests : public ViewsTest {
protected:
    NavigationGraphTests() {
        // The constructor runs anew for each test. The kinds have to be registered before
        // StartGraph loads JSON that names them, and the signal has to follow the new fixture's
        // own event.
        CountNode::total = 0;
        SignalNode::signal = &gameEvent;
        NavigationNodeKinds::Get().Register<CountNode>("Count");
        NavigationNodeKinds::Get().Register<SignalNode>("Signal");
    }

    NavigationGraph& StartGraph(std::string_view json) {
        // The screens come first because the entry node shows one of them as soon as the graph
        // starts. The file is written before Build, whose component names it without its
        // extension. One frame then carries the graph to its first waiting node.
        BuildScreens();
        folder.Write("navigation/main.json", json);
        SceneObject& object = Build(R"({"name": "Navigation",
            "components": [{"type": "NavigationGraph", "graph": "navigation/main"}]})",
                                    "templates/navigation");
        application.RunFrames(1);
        return *object.GetComponent<NavigationGraph>();
    }

    [[nodiscard]] static std::string GetActive(const NavigationGraph& graph) {
        NavigationNode* node = graph.GetActiveNode();
        return node ? node->GetId() : "(none)";
    }
};

TEST_F(NavigationGraphTests, TheGraphOpensViewsOnButtonsAndFindsItsWayBack) {
    NavigationGraph& graph = StartGraph(MainGraph);
    ASSERT_TRUE(graph.IsRunning());
    EXPECT_EQ(GetActive(graph), "menu");
    EXPECT_TRUE(GetView("Main").IsShown());

    Tap("Canvas/Main/ShopButton");
    // One tap carries the graph from menu through leaveMain and showShop to shop. Neither of the
    // two between waits for its window, so Main is still hiding while Shop comes in.
    EXPECT_EQ(GetActive(graph), "shop");
    EXPECT_EQ(GetView("Main").GetState(), WindowState::Hiding);
    EXPECT_EQ(GetView("Shop").GetState(), WindowState::Showing);
    Settle();

    // The back button follows the shop's back edge; the graph waits for the shop to be gone, then returns.
    PressBack();
    EXPECT_EQ(GetActive(graph), "shopGone");
    EXPECT_EQ(GetView("Shop").GetState(), WindowState::Hiding);
    Settle();
    EXPECT_TRUE(GetView("Shop").IsHidden());
    EXPECT_EQ(GetActive(graph), "menu");
    // Main may still be coming in or be fully shown by now, so the check only rules out hidden.
    EXPECT_NE(GetView("Main").GetState(), WindowState::Hidden);

    // The same way with the shop's own close button.
    Settle();
    Tap("Canvas/Main/ShopButton");
    Settle();
    Tap("Canvas/Shop/Panel/Close");
    Settle();
    EXPECT_EQ(GetActive(graph), "menu");
    EXPECT_TRUE(GetView("Main").IsShown());
}

TEST_F(NavigationGraphTests, AKindTheGameRegistersRunsWithItsFields) {
    NavigationGraph& graph = StartGraph(MainGraph);
    Tap("Canvas/Main/CardsButton");
    // Five is the amount in the JSON; the field's default would have given 1.
    EXPECT_EQ(CountNode::total, 5);
    EXPECT_EQ(GetActive(graph), "cardsOpen");
    EXPECT_EQ(GetPopup("Card Popup").GetState(), WindowState::Showing);
    Settle();

    // The back button presses the popup's back button, which the graph waits for.
    PressBack();
    EXPECT_EQ(GetActive(graph), "menu");
    // No WaitForHidden stands on this way, so the graph is at menu while the popup is still
    // closing.
    EXPECT_EQ(GetPopup("Card Popup").GetState(), WindowState::Hiding);
    Settle();
    EXPECT_TRUE(GetPopup("Card Popup").IsHidden());
}

TEST_F(NavigationGraphTests, APortalTakesOverWhenItsEventFiresAndTheWayBackLeadsToWhereTheGraphWas) {
    NavigationGraph& graph = StartGraph(MainGraph);
    Tap("Canvas/Main/ShopButton");
    Settle();
    ASSERT_EQ(GetActive(graph), "shop");

    gameEvent.Invoke();
    // Invoke runs the node's callback directly, so the graph goes through signal and settings to
    // settingsOpen with no frame in between.
    EXPECT_EQ(GetActive(graph), "settingsOpen");
    EXPECT_EQ(GetPopup("Settings").GetState(), WindowState::Showing);
    Settle();
    Tap("Canvas/Shop/Panel/Close");
    EXPECT_EQ(GetActive(graph), "settingsOpen") << "the popup covers the shop";

    Tap("Canvas/Settings/Panel/Button0");
    // Back returns to shop, the node that was waiting when the signal came, and not to menu.
    EXPECT_EQ(GetActive(graph), "shop");
    EXPECT_EQ(GetPopup("Settings").GetState(), WindowState::Hiding);
    Settle();

    // A stopped graph hears nothing; started again, it begins at its entry.
    graph.GetObject().SetActive(false);
    // Stopping ends the signal node's subscription; were it kept, the next Invoke would bring
    // Settings up.
    EXPECT_FALSE(graph.IsRunning());
    gameEvent.Invoke();
    EXPECT_TRUE(GetPopup("Settings").IsHidden());
    graph.GetObject().SetActive(true);
    EXPECT_EQ(GetActive(graph), "menu");
    EXPECT_EQ(GetView("Main").GetState(), WindowState::Showing);
    gameEvent.Invoke();
    EXPECT_EQ(GetActive(graph), "settingsOpen");
}

TEST_F(NavigationGraphTests, AGraphThatGoesRoundWithoutWaitingStopsWithAnError) {
    // Neither node waits, so a and b would follow each other for ever; the graph has to give up on
    // its own and is left with no active node.
    NavigationGraph& graph = StartGraph(R"({"entry": "a",
        "nodes": [{"id": "a", "kind": "ShowView", "view": "Main"}, {"id": "b", "kind": "HideView", "view": "Main"}],
        "connections": [{"from": "a", "to": "b"}, {"from": "b", "to": "a"}]})");
    ASSERT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(application.GetLog().GetErrors()[0], testing::HasSubstr("goes round without waiting"));
    EXPECT_EQ(graph.GetActiveNode(), nullptr);
}

TEST_F(NavigationGraphTests, ANodeNamingAMissingWindowIsAnError) {
    NavigationGraph& graph = StartGraph(R"({"entry": "a", "nodes": [{"id": "a", "kind": "ShowView", "view": "Map"}]})");
    ASSERT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(application.GetLog().GetErrors()[0], testing::HasSubstr("There is no view \"Map\""));
    // The missing window is logged as one error and doesn't stop the graph.
    EXPECT_TRUE(graph.IsRunning());
}

struct BadGraph {
    const char* name;
    const char* json;
    // A part of the expected message, matched as a substring, so the wording around it is free.
    const char* problem;
};

class NavigationAssetTests : public ViewsTest, public testing::WithParamInterface<BadGraph> {};

TEST_P(NavigationAssetTests, AWrongGraphIsOneContentErrorThatSaysWhere) {
    folder.Write("navigation/bad.json", GetParam().json);
    try {
        (void)application.Get().GetStatic<Assets>().LoadNow<NavigationGraphAsset>("navigation/bad");
        FAIL() << "no ContentError";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("content/navigation/bad.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().problem));
    }
}

// Indices in messages count from 0, so connections[1] is the second. In RepeatedPort the first
// connection leaves out its output and the second writes 0; both mean port 0, hence the clash. The
// last argument names each test after its case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationAssetTests,
    testing::Values(
        BadGraph{"UnknownKind", R"({"entry": "a", "nodes": [{"id": "a", "kind": "Teleport"}]})",
                 "object 'a': Teleport: there is no node kind of that name"},
        BadGraph{"UnknownField", R"({"entry": "a", "nodes": [{"id": "a", "kind": "ShowView", "scene": "x"}]})",
                 "object 'a': ShowView.scene: unknown field"},
        BadGraph{"WrongFieldType", R"({"entry": "a", "nodes": [{"id": "a", "kind": "ShowView", "view": 3}]})",
                 "ShowView.view: expected a string"},
        BadGraph{"NoEntry", R"({"nodes": [{"id": "a", "kind": "Back"}]})", "entry: is missing"},
        BadGraph{"UnknownEntry", R"({"entry": "b", "nodes": [{"id": "a", "kind": "Back"}]})",
                 "entry: there is no node \"b\""},
        BadGraph{"RepeatedId", R"({"entry": "a", "nodes": [{"id": "a", "kind": "Back"}, {"id": "a", "kind": "Back"}]})",
                 "another node has this id"},
        BadGraph{"UnknownTarget",
                 R"({"entry": "a", "nodes": [{"id": "a", "kind": "Back"}], "connections": [{"from": "a", "to": "c"}]})",
                 "connections[0].to: there is no node \"c\""},
        BadGraph{"RepeatedPort", R"({"entry": "a", "nodes": [{"id": "a", "kind": "Back"}, {"id": "b", "kind": "Back"}],
                 "connections": [{"from": "a", "to": "b"}, {"from": "a", "output": 0, "to": "a"}]})",
                 "connections[1]: that output of the node is connected already"},
        BadGraph{"WrongOutput", R"({"entry": "a", "nodes": [{"id": "a", "kind": "Back"}],
                 "connections": [{"from": "a", "output": "sideways", "to": "a"}]})",
                 "a port number or \"back\""}),
    [](const testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
