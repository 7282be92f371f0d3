// The game's record of what is on screen, kept by the views' registers and by the popups, over real views and
// popups with their animations.
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/NavigationNode.h"
#include "engine/views/NavigationNodeKinds.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"
#include "engine/views/ViewManager.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "loop/launch/GameLaunch.h"
#include "support/game/GameRunFixture.h"
#include "ui/windows/BasePopup.h"
#include "ui/windows/CurrentUiWindow.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The popup service of a card popup; "Bare" names a popup that has no register.
class CardPopup final : public BasePopup {
public:
    // This matches the name on the UiPopup component, not the register's id. Window lookups
    // therefore use "Card", while the list of open popups holds "CardInfo".
    [[nodiscard]] std::string_view GetPopupName() const override { return "Card"; }
};

class BarePopup final : public BasePopup {
public:
    // The template gives this popup's component no name of its own; it is found under its object's
    // name.
    [[nodiscard]] std::string_view GetPopupName() const override { return "Bare"; }
};

class MissingPopup final : public BasePopup {
public:
    // No window in the template has this name. The class is left out of the bindings in Start,
    // because its Initialize throws.
    [[nodiscard]] std::string_view GetPopupName() const override { return "Nowhere"; }
};

// The loading view shows from the start; the main view and the shop wait hidden.
constexpr std::string_view Windows = R"({"name": "Windows",
    "components": [{"type": "Canvas", "renderMode": "Overlay"}],
    "children": [
        {"name": "Loading", "components": [{"type": "UiView", "shown": true},
                                           {"type": "UiWindowRegister", "id": "Loading"}]},
        {"name": "Main", "components": [{"type": "UiView"}, {"type": "UiWindowRegister", "id": "Main"}]},
        {"name": "Shop", "components": [{"type": "UiView"}, {"type": "UiWindowRegister", "id": "Shop"}]},
        {"name": "CardPopup", "components": [{"type": "UiPopup", "name": "Card"},
                                             {"type": "UiWindowRegister", "id": "CardInfo", "isPopup": true}]},
        {"name": "Bare", "components": [{"type": "UiPopup"}]}]})";

// Runs real windows from one template beside the CurrentUiWindow that records them. Tests show and
// hide views through the view manager and popups through their services, then read the record.
// Start has to come first in a test, since the helpers resolve from the container in the game
// scene and look up windows that Start creates. Extra content, such as a navigation graph, can be
// written before Start.
class WindowModelTests : public GameRunFixture {
protected:
    WindowModelTests() {
        // The game's own component types, UiWindowRegister among them, have to be known before
        // Start loads the template that uses them.
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        WriteContent("templates/Windows.json", Windows);
    }

    // The windows come with the game scene, before its container starts the popups.
    void Start() {
        StartRun([](Engine::Container& c) {
            c.Bind<CurrentUiWindow>().AsSelf().AsInterfaces<Engine::IInitializable>();
            // Eager popups are built with the container and not at the first Resolve, so a popup
            // that cannot find its window fails at the start.
            c.Bind<CardPopup>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<BarePopup>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        });
        auto windows = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/Windows");
        (void)Engine::Instantiate(*windows, GetGameScene());
        // The frame may run only after the windows exist, because a popup's Initialize throws when
        // its window is missing.
        _app.RunFrames(1);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        // The container hangs on the GameSystems object, so there is nothing to resolve from
        // before Start.
        return GetGameScene().FindObject("GameSystems")->GetComponent<Engine::Container>()->Resolve<T>();
    }
    [[nodiscard]] CurrentUiWindow& GetWindow() { return Get<CurrentUiWindow>(); }
    [[nodiscard]] static Engine::UiWindow& Find(std::string_view name) {
        // The result is dereferenced unchecked, so the name has to belong to a window that exists.
        return *Engine::ViewManager::Get().FindWindow(name);
    }
    void Raise(Brennic::GlobalEventType type) { Get<Brennic::GlobalEventsSystem>().Invoke(type); }
    // Runs frames until the window has finished hiding.
    void RunUntilHidden(std::string_view name) {
        // The state is checked before each frame, so a hidden window costs no frame and the loop
        // stops at the very frame the hide ends. Tests that count "one frame more" rely on this.
        // The limit of 120 keeps a window that never hides from looping for ever.
        for (int frame = 0; frame < 120 && !Find(name).IsHidden(); ++frame) _app.RunFrames(1);
        ASSERT_TRUE(Find(name).IsHidden()) << name;
    }
};

TEST_F(WindowModelTests, TheMainViewIsCoveredUntilTheLoadingViewHasGoneAndAgainWhileAnotherViewIsCurrent) {
    Start();
    CurrentUiWindow& window = GetWindow();
    EXPECT_EQ(window.GetUiView(), "Loading") << "a view the scene starts shown reports itself";
    EXPECT_TRUE(window.MainIsHide());

    Find("Loading").Hide();
    EXPECT_EQ(window.GetUiView(), "Loading") << "the loading view stays current while it fades";
    RunUntilHidden("Loading");
    // The test has not shown the main view itself: the end of the loading view's hide is enough to
    // make Main current.
    EXPECT_EQ(window.GetUiView(), "Main");
    EXPECT_FALSE(window.MainIsHide());

    Find("Shop").Show();
    EXPECT_EQ(window.GetUiView(), "Shop") << "a view is current from the start of its show";
    EXPECT_TRUE(window.MainIsHide());
    Find("Shop").Hide();
    RunUntilHidden("Shop");
    EXPECT_EQ(window.GetUiView(), "Shop") << "hiding a view other than the loading one changes nothing";

    // The event alone changes the record; no view is shown or hidden by the test here.
    Raise(Brennic::GlobalEventType::ReturnToMain);
    EXPECT_EQ(window.GetUiView(), "Main");
    EXPECT_FALSE(window.MainIsHide());

    Find("Shop").Show();
    _app.RunFrames(30);
    // The shop has not been told to hide, yet the view shown last becomes the current one.
    Find("Main").Show();
    EXPECT_EQ(window.GetUiView(), "Main");
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST(CurrentUiWindowTests, TheMainViewCountsAsCoveredUntilAViewNamedExactlyMainIsCurrentWithNoPopupOpen) {
    // The record is built on its own here, without a game run, so its rules are tested apart from
    // views and timing.
    CurrentUiWindow window;
    EXPECT_FALSE(window.GetUiView().has_value());
    // With no view recorded yet, the main view already counts as covered.
    EXPECT_TRUE(window.MainIsHide());
    window.SetUiView("main");
    // The comparison is case-sensitive, so "main" is just another view.
    EXPECT_TRUE(window.MainIsHide());
    window.SetUiView("Main");
    EXPECT_FALSE(window.MainIsHide());
    window.AddPopup("Card");
    EXPECT_TRUE(window.MainIsHide());
    window.RemovePopup("Shop");
    EXPECT_TRUE(window.MainIsHide()) << "removing what is not listed changes nothing";
    window.RemovePopup("Card");
    EXPECT_FALSE(window.MainIsHide());
}

TEST_F(WindowModelTests, APopupShownTwiceIsListedTwiceAndEachCloseTakesOneListingAwayOnceItIsHidden) {
    Start();
    // Makes Main current without waiting for the loading view to fade. From here on only the
    // popups decide whether the main view is covered.
    Raise(Brennic::GlobalEventType::ReturnToMain);
    CurrentUiWindow& window = GetWindow();
    CardPopup& popup = Get<CardPopup>();

    popup.ShowPopup();
    EXPECT_THAT(window.GetPopups(), ElementsAre("CardInfo")) << "listed under its register's id from the show's start";
    EXPECT_TRUE(window.MainIsHide());
    _app.RunFrames(10);
    popup.ShowPopup();
    // Each show adds a listing without looking for an earlier one, so two shows need two closes.
    EXPECT_THAT(window.GetPopups(), ElementsAre("CardInfo", "CardInfo"));

    popup.ClosePopup();
    RunUntilHidden("Card");
    EXPECT_THAT(window.GetPopups(), ElementsAre("CardInfo", "CardInfo")) << "hidden in this frame's tweens";
    // The wait for the hide looks once a frame, and in the frame where the tweens finish it has
    // already looked. It sees the hidden popup one frame later and then removes a single listing.
    _app.RunFrames(1);
    EXPECT_THAT(window.GetPopups(), ElementsAre("CardInfo"));
    EXPECT_TRUE(window.MainIsHide()) << "one listing is left for the second show";

    popup.ClosePopup();
    // No frame is run between the close and this check, so the removal has to happen inside
    // ClosePopup itself.
    EXPECT_THAT(window.GetPopups(), IsEmpty()) << "a popup hidden already goes at the first check, at once";
    EXPECT_FALSE(window.MainIsHide());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(WindowModelTests, TheLastPopupKeepsTheMainViewCoveredForTheWholeOfItsHideAndOneFrameMore) {
    Start();
    Raise(Brennic::GlobalEventType::ReturnToMain);
    CurrentUiWindow& window = GetWindow();
    CardPopup& popup = Get<CardPopup>();
    popup.ShowPopup();
    _app.RunFrames(30);
    popup.ClosePopup();
    int frames = 0;
    // Each pass checks the record before it runs a frame, so the covered state is verified at
    // every step of the animation. The limit inside stops the test if the hide never ends.
    while (!Find("Card").IsHidden()) {
        EXPECT_TRUE(window.MainIsHide()) << "frame " << frames;
        _app.RunFrames(1);
        ASSERT_LT(++frames, 120);
    }
    EXPECT_GT(frames, 1) << "the hide is animated";
    // The popup is hidden by now, but its listing lasts until the next frame's check.
    EXPECT_TRUE(window.MainIsHide());
    _app.RunFrames(1);
    EXPECT_FALSE(window.MainIsHide());
}

TEST_F(WindowModelTests, ClosingAPopupThatIsNotShownLeavesTheListAsItWas) {
    Start();
    CurrentUiWindow& window = GetWindow();
    // A listing put in by hand makes a wrong removal visible; with an empty list it would go
    // unnoticed.
    window.AddPopup("Other");
    Get<CardPopup>().ClosePopup();
    // A few frames pass so that a removal that comes late would be caught too.
    _app.RunFrames(3);
    EXPECT_THAT(window.GetPopups(), ElementsAre("Other"));
    EXPECT_TRUE(Find("Card").IsHidden());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(WindowModelTests, APopupWithoutARegisterIsRefusedBeforeItShowsAndAnUnknownPopupFailsAtStart) {
    Start();
    CurrentUiWindow& window = GetWindow();
    // The exception comes before the popup is shown or listed, so the two checks after it find
    // nothing changed.
    EXPECT_THROW(Get<BarePopup>().ShowPopup(), Engine::InvalidOperationError);
    EXPECT_TRUE(Find("Bare").IsHidden());
    EXPECT_THAT(window.GetPopups(), IsEmpty());

    // Built by hand outside the container, so that its failing Initialize can be called and caught
    // here.
    MissingPopup missing;
    EXPECT_THROW(missing.Initialize(), Engine::MissingKeyError);
    EXPECT_THROW(missing.ShowPopup(), Engine::InvalidOperationError) << "a popup never found cannot show";
}

// A node where the graph rests.
class RestNode final : public Engine::NavigationNode {};

TEST_F(WindowModelTests, TheGamesEventNodesRaiseTheirEventAndTakeTheGraphOverByTheNamesTheScenesUse) {
    // The kind has to be registered before the graph that names it is loaded. RestNode adds no
    // behaviour, so the graph stays there until a portal moves it.
    Engine::NavigationNodeKinds::Get().Register<RestNode>("Rest");
    // The graph enters at "announce", which raises MainViewShow and passes on to "menu". No
    // connection leads to "onShop"; its event alone activates it, and from there the graph goes
    // through "showShop" to "shop".
    WriteContent("navigation/Main.json", R"({"entry": "announce",
        "nodes": [{"id": "announce", "kind": "GlobalEventNode", "event": "MainViewShow"},
                  {"id": "menu", "kind": "Rest"},
                  {"id": "onShop", "kind": "GlobalEventPortalNode", "event": "OpenShop"},
                  {"id": "showShop", "kind": "ShowView", "view": "Shop"},
                  {"id": "shop", "kind": "Rest"}],
        "connections": [{"from": "announce", "to": "menu"}, {"from": "onShop", "to": "showShop"},
                        {"from": "showShop", "to": "shop"}]})");
    WriteContent("templates/Navigation.json",
                 R"({"name": "Navigation", "components": [{"type": "NavigationGraph", "graph": "navigation/Main"}]})");
    Start();
    // The nodes reach the bus as objects that the container does not build do.
    GetGameScene().FindObject("GameSystems")->AddComponent<Brennic::BrennicSystems>();
    int shown = 0;
    // The subscription has to precede the graph, whose entry node raises the event as soon as it
    // starts.
    Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::MainViewShow, this, [&] { ++shown; });

    auto navigation = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/Navigation");
    auto& graph = *Engine::Instantiate(*navigation, GetGameScene()).GetComponent<Engine::NavigationGraph>();
    _app.RunFrames(1);
    ASSERT_TRUE(graph.IsRunning());
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "menu");
    EXPECT_EQ(shown, 1);

    Raise(Brennic::GlobalEventType::OpenShop);
    // No frame is run after the event, so the portal, the ShowView node and the step to "shop" all
    // have to complete within the Invoke call.
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "shop");
    EXPECT_EQ(GetWindow().GetUiView(), "Shop");
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
