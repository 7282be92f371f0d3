// The driver's commands on the running game: what the player's finger and the host do, and what is refused.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "DriverFlow.h"
#include "engine/app/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"
#include "engine/views/ViewManager.h"

namespace Testing {
namespace {

using DriverCommands = DriverFlow;

// Shared by two tests: the bad commands look for `error` inside the answer's text, while the
// refused clicks compare the whole text with it.
struct RefusedCommand {
    std::string_view command;
    std::string_view error;  // a part of the answer's error
};

TEST_F(DriverCommands, ABadCommandIsAnsweredWithItsProblemAndChangesNothing) {
    const RefusedCommand cases[] = {
        {"jump", "Unknown command 'jump'"},
        {"tap 1", "tap takes 2 numbers: tap C R"},
        {"tap 1.5 2", "A cell is a whole column and row"},
        {"tap 9 2", "The grid has no cell (9, 2)"},
        {"drag 1 2 3", "drag takes 4 numbers"},
        {"wait", "wait takes 1 number: wait S"},
        {"wait soon", "wait: 'soon' is not a number"},
        {"wait nan", "wait: 'nan' is not a number"},
        {"wait -1", "wait: A wait takes seconds from 0 up"},
        {"wait 7200", "at most 3600 seconds"},
        {"press 10", "press takes 2 numbers: press X Y"},
        {"press 10 20 30", "press takes 2 numbers"},
        {"press 2000 10", "press: (2000, 10) is not on the screen, which is 1080 x 1920 pixels"},
        {"move 10 -5", "move: (10, -5) is not on the screen"},
        {"release", "release: The finger is not down"},
        {"release now", "release takes no arguments, but was given 'now'"},
        {"click", "click takes a button's name"},
        {"click NoSuchButton", "No button named 'NoSuchButton' is visible"},
        {"resume", "resume: The game is not paused"},
        {"clock later", "clock: 'later' is not a number"},
        {"shot", "shot takes a file"},
        {"state please", "state takes no arguments"},
        {"kill", "only gridfront-drive"},
        {"bot", "bot takes 1 number: bot S"},
        {"bot -1", "bot: The bot plays for seconds from 0 up, not -1"},
        {"bot 7200", "The bot plays at most 3600 seconds at a time"},
        {"monkey", "monkey takes seconds of game time and a seed"},
        {"monkey -1", "The monkey plays for seconds from 0 up, not -1"},
        {"monkey 5 x", "monkey: 'x' is not a number"},
        {"level 0", "level takes a whole level from 1, not 0"},
    };
    Do("wait 0.5");
    // The whole state is kept, its time included, so the comparison after the loop also shows that
    // no refused command ran a frame.
    nlohmann::json before = Ask("state");
    for (const RefusedCommand& refused : cases) {
        nlohmann::json answer = Ask(refused.command);
        EXPECT_EQ(answer["ok"], false) << refused.command;
        // A missing error reads as an empty text, so the check fails with the answer printed
        // instead of throwing.
        EXPECT_NE(answer.value("error", "").find(refused.error), std::string::npos)
            << refused.command << " answered " << answer;
    }
    EXPECT_EQ(Ask("state"), before);
    // Ask gives a null JSON value when the command loop has no answer, which is different from an
    // answer with ok false.
    EXPECT_EQ(Ask(""), nullptr) << "a blank line is no command";
    EXPECT_EQ(Ask("# a comment"), nullptr);
}

TEST_F(DriverCommands, ThePointerReachesTheGameInScreenPixelsAFrameAtATime) {
    Do("press 100 200");
    EXPECT_TRUE(Engine::Input::Get().IsPointerDown());
    EXPECT_EQ(Engine::Input::Get().GetPointerPosition(), glm::vec2(100, 200));
    EXPECT_EQ(Ask("press 300 300")["ok"], false) << "one finger is down already";
    Do("move 300 400.5");
    EXPECT_EQ(Engine::Input::Get().GetPointerPosition(), glm::vec2(300, 400.5f));
    Do("release");
    EXPECT_FALSE(Engine::Input::Get().IsPointerDown());
    // Still true here because `release` runs a single frame and nothing has run another one since.
    EXPECT_TRUE(Engine::Input::Get().WasReleasedThisFrame());
    // Press, move and release take 1/60 s each, 0.05 s in all; the refused second press adds no
    // frame.
    EXPECT_EQ(GetTime(), 0.05) << "three frames";
}

TEST_F(DriverCommands, PausedTheGameRunsNoFramesAndTheTimeAwayIsNoFrameStep) {
    Do("wait 1");
    Do("press 500 500");
    Engine::Application& application = driver.GetApplication();
    // Two clocks are followed from here: the Unix time, which goes on during a pause and can be
    // moved, and the game's time, which advances with the frames.
    double unixSeconds = application.GetClock().GetUnixSeconds();
    double time = GetTime();

    Do("pause");
    EXPECT_TRUE(application.IsPaused());
    EXPECT_FALSE(application.IsFocused());
    EXPECT_EQ(Ask("pause")["error"], "pause: The game is paused already");
    EXPECT_EQ(Ask("move 10 10")["error"], "move: The game is paused: resume it to move");
    EXPECT_EQ(Ask("back")["ok"], false);
    // While paused, a wait moves the Unix time on by its full length and runs no frame.
    Do("wait 600");
    EXPECT_EQ(GetTime(), time) << "no frames while paused";
    EXPECT_EQ(application.GetClock().GetUnixSeconds(), unixSeconds + 600);

    Do("resume");
    EXPECT_FALSE(application.IsPaused());
    // Resume itself adds nothing to the game's time: with this second the total is exactly one
    // more than before the pause.
    Do("wait 1");
    EXPECT_DOUBLE_EQ(GetTime(), time + 1) << "the first frame back is one frame step long, not the time away";
    EXPECT_FALSE(Engine::Input::Get().IsPointerDown()) << "the finger held at the pause was let go";
    Do("clock -3600");
    // 600 s away, 1 s played and an hour back leave the clock 2999 s behind where it was first
    // read.
    EXPECT_NEAR(application.GetClock().GetUnixSeconds(), unixSeconds + 600 + 1 - 3600, 1e-3);
    EXPECT_DOUBLE_EQ(GetTime(), time + 1) << "moving the clock runs no frame";
}

// A bit of interface over whatever the game shows: a usable button with a label, a disabled one, one under a
// cover, one in a hidden group, and a view and a popup, both hidden. Kept across scene loads, so that the game's
// start-up does not take it away.
class DriverInterface : public DriverFlow {
protected:
    void SetUp() override {
        // The objects below are created in the active scene, which is dereferenced without a
        // check, so the game must have run far enough to have one.
        Do("wait 0.2");
        Engine::SceneManager& scenes = driver.GetApplication().GetScenes();
        Engine::Scene& scene = *scenes.GetActiveScene();
        Engine::SceneObject& root = scene.CreateObject("DriverTestCanvas");
        // The high order puts this canvas above the game's own interface, which could otherwise
        // cover the buttons and get their clicks refused.
        root.AddComponent<Engine::Canvas>().SetSortingOrder(TopSortingOrder);

        Engine::Button& play = MakeButton(scene, root, "DriverPlay", {100, 100});
        play.OnClick.Subscribe([this] { ++playClicks; });
        Engine::SceneObject& label = scene.CreateObject("Label", &play.GetObject());
        // Anchors at opposite corners with no size of its own make the label fill its button. The
        // hidden group and the two windows fill the canvas in the same way.
        Engine::RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
        Engine::RectTransform::Of(label).SetSizeDelta({0, 0});
        label.AddComponent<Engine::Text>().SetText("Play");

        Engine::Button& locked = MakeButton(scene, root, "DriverLocked", {500, 100});
        locked.SetInteractable(false);
        locked.OnClick.Subscribe([this] { ++lockedClicks; });

        MakeButton(scene, root, "DriverCovered", {100, 400});
        // The cover is made after the button, and so lies over it. It spans (50, 350) to (450,
        // 570) and encloses the button, which spans (100, 400) to (400, 520).
        MakeBox(scene, root, "DriverCover", {50, 350}).AddComponent<Engine::Image>();

        Engine::SceneObject& hidden = scene.CreateObject("Hidden", &root);
        Engine::RectTransform::Of(hidden).SetAnchors({0, 0}, {1, 1});
        Engine::RectTransform::Of(hidden).SetSizeDelta({0, 0});
        // The transparency is set on the group, not on the button, so finding the button hidden
        // means looking at its parents too.
        hidden.AddComponent<Engine::CanvasGroup>().SetAlpha(0);
        MakeButton(scene, hidden, "DriverHidden", {500, 400});

        for (const char* name : {"DriverView", "DriverPopup"}) {
            Engine::SceneObject& window = scene.CreateObject(name, &root);
            Engine::RectTransform::Of(window).SetAnchors({0, 0}, {1, 1});
            Engine::RectTransform::Of(window).SetSizeDelta({0, 0});
            if (window.GetName() == "DriverView") {
                window.AddComponent<Engine::UiView>();
            } else {
                window.AddComponent<Engine::UiPopup>();
            }
        }

        scenes.KeepAcrossLoads(root);
        // Lets some frames run with the new objects in place before a test looks at them.
        Do("wait 0.1");
    }

    static constexpr int TopSortingOrder = 1000;
    static constexpr glm::vec2 ButtonSize{300, 120};

    // Anchors and pivot at zero make `corner` the box's bottom left corner, measured from that of
    // its parent. The default size is a button's plus 100 each way, 400 by 220, enough for a cover
    // with a margin of 50 on each side.
    static Engine::SceneObject& MakeBox(Engine::Scene& scene, Engine::SceneObject& parent, const std::string& name,
                                        glm::vec2 corner, glm::vec2 size = ButtonSize + glm::vec2(100)) {
        Engine::SceneObject& object = scene.CreateObject(name, &parent);
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return object;
    }

    static Engine::Button& MakeButton(Engine::Scene& scene, Engine::SceneObject& parent, const std::string& name,
                                      glm::vec2 corner) {
        Engine::SceneObject& object = MakeBox(scene, parent, name, corner, ButtonSize);
        // The image gives the button its plain white face, which the picture test samples.
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    // The state's entry for the button of that name; null when it is not listed.
    nlohmann::json FindButton(std::string_view name) {
        // Asks for a fresh state on each call, so the entry shows the button as it is now.
        nlohmann::json state = Ask("state");
        for (const nlohmann::json& button : state["buttons"]) {
            if (button["name"] == name) return button;
        }
        return nullptr;
    }

    // Counted by the click handlers, so a test can tell a click that arrived from one that was
    // merely answered with ok.
    int playClicks = 0;
    int lockedClicks = 0;
};

TEST_F(DriverInterface, TheStateListsTheVisibleButtonsWithTheirMiddlesAndTheVisibleTexts) {
    // The position is the middle, where a script would press: 100 + 300/2 = 250 and 100 + 120/2 =
    // 160. The locked button starts at 500, which gives 650. Comparing whole entries also fails on
    // an extra key.
    EXPECT_EQ(FindButton("DriverPlay"),
              nlohmann::json({{"name", "DriverPlay"}, {"x", 250}, {"y", 160}, {"interactable", true}}));
    EXPECT_EQ(FindButton("DriverLocked"),
              nlohmann::json({{"name", "DriverLocked"}, {"x", 650}, {"y", 160}, {"interactable", false}}));
    // Being listed means being visible, not being clickable: the click on this same button is
    // refused in the next test.
    EXPECT_NE(FindButton("DriverCovered"), nullptr) << "a covered button is still seen";
    EXPECT_EQ(FindButton("DriverHidden"), nullptr) << "a button in a hidden group is not";
    nlohmann::json texts = Ask("state")["texts"];
    EXPECT_NE(std::ranges::find(texts, "Play"), texts.end()) << texts;
}

TEST_F(DriverInterface, AClickTapsTheUsableButtonAndIsRefusedForOneThatIsDisabledCoveredOrHidden) {
    Do("click DriverPlay");
    EXPECT_EQ(playClicks, 1);
    EXPECT_FALSE(Engine::Input::Get().IsPointerDown()) << "a press frame and a release frame";

    const RefusedCommand cases[] = {
        {"click DriverLocked", "click: The button 'DriverLocked' is disabled"},
        {"click DriverCovered", "click: The button 'DriverCovered' is covered by 'DriverCover'"},
        {"click DriverHidden", "click: No button named 'DriverHidden' is visible"},
    };
    // Each refusal must name its own reason in full, so a locked button reported as hidden would
    // fail.
    for (const RefusedCommand& refused : cases) EXPECT_EQ(Ask(refused.command)["error"], refused.error);
    EXPECT_EQ(lockedClicks, 0);

    // The point is outside the test's buttons, so pressing and releasing there must leave the
    // count of clicks at 1.
    Do("press 900 900");
    EXPECT_EQ(Ask("click DriverPlay")["error"], "click: The finger is down: release it before a click");
    Do("release");
    EXPECT_EQ(playClicks, 1);
    // A refused command is an answer to the script, not an error in the game's log.
    EXPECT_EQ(Ask("state")["errors"], 0) << ::testing::PrintToString(log.GetErrors());
}

TEST_F(DriverInterface, TheStateNamesTheViewOnTopAndTheOpenPopupsAndBackClosesTheTopOne) {
    Engine::ViewManager::Get().ShowView("DriverView");
    Do("wait 1");
    EXPECT_EQ(Ask("state")["view"], "DriverView");

    Engine::ViewManager::Get().ShowPopup("DriverPopup");
    Do("wait 1");
    nlohmann::json popups = Ask("state")["popups"];
    // Has to stop the test here, since back() must not be called on an empty array.
    ASSERT_FALSE(popups.empty());
    // The list runs from the bottom to the top. Just its last entry is compared, as the game may
    // have popups of its own open.
    EXPECT_EQ(popups.back(), "DriverPopup");

    Do("back");
    // Read with no wait in between: the popup must be off the list as soon as `back` has been
    // answered.
    popups = Ask("state")["popups"];
    EXPECT_EQ(std::ranges::find(popups, "DriverPopup"), popups.end()) << popups;
    Engine::ViewManager::Get().HideView("DriverView");
    Do("wait 1");
    // What comes up after the view is hidden depends on the game, so the check is just that it is
    // not this one.
    EXPECT_NE(Ask("state")["view"], "DriverView");
}

TEST_F(DriverInterface, AShotIsAPngOfTheWholeScreenAsDrawnAndChangesNothingTheGameSees) {
    ScratchFolder pictures;
    // Taken twice, so that a shot is also tried after an earlier one has already started the
    // graphics.
    for (const char* name : {"first.png", "second.png"}) {
        std::filesystem::path path = pictures.GetPath() / name;
        nlohmann::json answer = Ask("shot " + path.string());
        std::string error = answer.value("error", "");
        // A machine that lacks the offscreen driver or OpenGL ES cannot draw at all, so the test
        // is skipped there; another error fails it.
        if (error.find("offscreen video driver") != std::string::npos || error.find("OpenGL ES") != std::string::npos)
            GTEST_SKIP() << error;
        ASSERT_EQ(answer["ok"], true) << error;

        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // In this format the bytes lie in memory as red, green, blue, alpha on each platform,
        // which the reading of four bytes a pixel below depends on.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        EXPECT_EQ(picture->w, 1080);
        EXPECT_EQ(picture->h, 1920);
        // Screen pixels from the bottom left; the picture's rows run from the top.
        auto at = [picture](int x, int y) {
            // Turns the height around: y = 120 in a picture 1920 high is row 1799. Rows are
            // stepped by the pitch, in bytes, because a row may be padded beyond its pixels.
            const auto* row = static_cast<const uint8_t*>(picture->pixels) + (picture->h - 1 - y) * picture->pitch;
            return glm::ivec3(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
        };
        // The point is 30 pixels in and 20 up from the button's corner at (100, 100).
        EXPECT_EQ(at(130, 120), glm::ivec3(255, 255, 255)) << "the white face of the button DriverPlay";
        EXPECT_NE(at(1000, 1800), glm::ivec3(255, 255, 255)) << "where the interface leaves the screen open";
        SDL_FreeSurface(picture);
    }
    // The folder `missing` does not exist, and a shot reports that instead of creating it.
    nlohmann::json refused = Ask("shot " + (pictures.GetPath() / "missing" / "frame.png").string());
    EXPECT_NE(refused.value("error", "").find("cannot be saved"), std::string::npos) << refused;

    // Drawing the picture must not leave a changed window size behind, which would move the layout
    // and with it the button's middle.
    EXPECT_EQ(Engine::Screen::Get().GetWindowSize(), glm::ivec2(1080, 1920));
    EXPECT_EQ(FindButton("DriverPlay")["x"], 250) << "the game still lays itself out for the same screen";
    EXPECT_EQ(Ask("state")["errors"], 0) << ::testing::PrintToString(log.GetErrors());
}

}  // namespace
}  // namespace Testing
