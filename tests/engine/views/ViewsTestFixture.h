/*
 * Gives the view tests a running application with an empty scene, a set of small screens to build
 * in it, and helpers that act as the player does. A test writes a template into the scratch
 * content folder, loads it through the asset system and instantiates it, so windows are set up by
 * the same path as content. Taps and back presses are queued as input events and take effect only
 * as frames run. Two small components record what windows and game events tell them.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"
#include "engine/views/UiWindowListener.h"
#include "engine/views/ViewManager.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {

// Writes down what it hears from the window on its object.
class WindowLog final : public Component, public UiWindowListener {
public:
    // The steps are stored in the order they arrive, so a test can compare a whole show and hide
    // with one list.
    void OnWindowShowing(UiWindow&) override { steps.emplace_back("showing"); }
    void OnWindowShown(UiWindow&) override { steps.emplace_back("shown"); }
    void OnWindowHiding(UiWindow&) override { steps.emplace_back("hiding"); }
    void OnWindowHidden(UiWindow&) override { steps.emplace_back("hidden"); }
    std::vector<std::string> steps;
};

// Listens to an event of the game while it is active, as the scene's event listeners do.
class EventHearer final : public Component {
public:
    // Shared by all hearers because they are created from a template, where no event can be handed
    // to them. It must be set before a hearer becomes active, as the pointer is used unchecked.
    static inline Event<>* source = nullptr;
    // Counts from the creation of the component and is never set back, so a test expects running
    // totals: 1 after the first event, 2 after the second.
    int heard = 0;

protected:
    void OnActivated() override { source->Subscribe(this, &EventHearer::Hear); }
    // Must name the same object and method as the subscription. Without it an inactive hearer
    // would go on counting, and the tests that tell active from inactive objects by the count
    // would lose their meaning.
    void OnDeactivated() override { source->Unsubscribe(this, &EventHearer::Hear); }

private:
    void Hear() { ++heard; }
};

// The game's screens in small: a main view with two buttons, a shop view that slides up, a card popup with labels,
// an image and two buttons (the first answers the back button) and a settings popup that the back button hides.
inline constexpr std::string_view ScreensTemplate = R"({
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Main",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "UiView", "shown": true}],
     "children": [
       {"name": "ShopButton",
        "components": [{"type": "RectTransform", "anchoredPosition": [-300, -800], "sizeDelta": [200, 120]},
                       {"type": "Image"}, {"type": "Button"}]},
       {"name": "CardsButton",
        "components": [{"type": "RectTransform", "anchoredPosition": [300, -800], "sizeDelta": [200, 120]},
                       {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Shop",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "UiView", "panel": "Shop/Panel",
                     "showMotion": {"duration": 0.5, "ease": "Linear", "offset": [0, -1920]},
                     "hideMotion": {"offset": [0, -1920]}}],
     "children": [
       {"name": "Panel",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "Image"}, {"type": "EventHearer"}],
        "children": [
          {"name": "Close",
           "components": [{"type": "RectTransform", "anchoredPosition": [0, 800], "sizeDelta": [200, 120]},
                          {"type": "Image"}, {"type": "Button"}]}]}]},
    {"name": "CardPopup",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "UiPopup", "name": "Card Popup", "panel": "CardPopup/Panel", "backButton": 0,
                     "labels": ["CardPopup/Panel/Title", "CardPopup/Panel/Count"],
                     "images": ["CardPopup/Panel/Icon"],
                     "buttons": ["CardPopup/Panel/Button0", "CardPopup/Panel/Button1"]},
                    {"type": "WindowLog"}],
     "children": [
       {"name": "Dim",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "Image", "colour": [0.12, 0.14, 0.2, 0.6]}]},
       {"name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": [800, 900]}, {"type": "Image"}],
        "children": [
          {"name": "Title", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300]}, {"type": "Text"}]},
          {"name": "Count", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Text"}]},
          {"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}]},
          {"name": "Button0",
           "components": [{"type": "RectTransform", "anchoredPosition": [-200, -300], "sizeDelta": [300, 120]},
                          {"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
          {"name": "Button1",
           "components": [{"type": "RectTransform", "anchoredPosition": [200, -300], "sizeDelta": [300, 120]},
                          {"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]},
    {"name": "Settings",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "UiPopup", "panel": "Settings/Panel", "buttons": ["Settings/Panel/Button0"]}],
     "children": [
       {"name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": [600, 600]}, {"type": "Image"}],
        "children": [
          {"name": "Button0",
           "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [300, 120]},
                          {"type": "Image"}, {"type": "Button"}]}]}]}
  ]})";

// An application whose content is a scratch folder, a scene to build in, and the player's pointer and back button.
class ViewsTest : public ::testing::Test {
protected:
    // The length of one frame in seconds, used by the tests as a margin around the end of an
    // animation.
    static constexpr double Frame = ::Testing::TestApplication::FrameStep;

    // The members are built in the order they are declared: the folder before the application that
    // reads from it, and the application before the scene it creates. The event source and the two
    // component types are set here because a template that names them can only be built
    // afterwards.
    ViewsTest() : application(folder.GetPath()), scene(application.Get().GetScenes().CreateScene("Test")) {
        EventHearer::source = &gameEvent;
        auto& types = application.Get().GetStatic<ContentTypes>();
        types.RegisterComponent<WindowLog>("WindowLog");
        types.RegisterComponent<EventHearer>("EventHearer");
    }

    // Makes the template written as `json` in the scene.
    SceneObject& Build(std::string_view json, std::string_view name = "templates/screens") {
        // The file has to exist before the load below asks for it. It is written with the .json
        // ending and loaded without it, so "templates/bar" is read from "templates/bar.json".
        folder.Write(std::string(name) + ".json", json);
        auto source = application.Get().GetStatic<Assets>().LoadNow<Template>(name);
        // The returned object lives in the test's scene; callers hold a plain reference to it.
        return Instantiate(*source, scene);
    }
    SceneObject& BuildScreens() { return Build(ScreensTemplate); }

    [[nodiscard]] static ViewManager& GetViews() { return ViewManager::Get(); }
    [[nodiscard]] static UiPopup& GetPopup(std::string_view name) {
        UiPopup* popup = ViewManager::Get().FindPopup(name);
        // Throws instead of returning null, so a misspelt name ends the test with that name in the
        // message and callers can use the reference straight away.
        if (!popup) throw std::runtime_error("no popup " + std::string(name));
        return *popup;
    }
    [[nodiscard]] static UiView& GetView(std::string_view name) {
        UiView* view = ViewManager::Get().FindView(name);
        if (!view) throw std::runtime_error("no view " + std::string(name));
        return *view;
    }
    // The path starts at the root object, as in "Canvas/CardPopup/Panel", and uses the names of
    // objects. The card popup is therefore "CardPopup" here but "Card Popup" in GetPopup.
    [[nodiscard]] SceneObject& Find(std::string_view path) const {
        SceneObject* object = scene.FindObject(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }

    // A tap in the middle of the object, as the player's finger makes it: a press frame and a release frame.
    void Tap(SceneObject& object) {
        std::array<glm::vec3, 4> corners;
        RectTransform::Of(object).GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (300, 320) give (200, 260). The world position is used as the pointer position
        // unchanged.
        glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        // The event goes to a position and not to the object, so whatever lies on top there
        // receives it. That is how a tap can show that a popup covers a button.
        Input::Get().Push({.kind = PointerEventKind::Press, .position = centre});
        Input::Get().Push({.kind = PointerEventKind::Release, .position = centre});
        application.RunFrames(2);
    }
    // Looks the object up anew for each tap and throws if the path leads nowhere.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void PressBack() {
        // One frame is enough, since a back press has no release to follow it. Animations it
        // starts are still under way when this returns.
        Input::Get().Push({.kind = PointerEventKind::Back});
        application.RunFrames(1);
    }
    // Runs frames until the window's animation is over, for at most `seconds`.
    void Settle(double seconds = 1) { application.RunSeconds(seconds); }

    // Members are destroyed in reverse order, so the application goes first, then the folder it
    // reads from, and this event last. Moved below the application, it would be gone when the
    // remaining hearers unsubscribe.
    Event<> gameEvent;  // outlives the application, whose objects may listen to it to the end
    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;
    // Belongs to the application, and has to stay declared after it because the constructor
    // obtains it from there.
    Scene& scene;
};

}  // namespace Engine
