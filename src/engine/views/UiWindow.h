#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/views/WindowMotion.h"

// A named screen of the game, the shared base of full-screen views (`UiView`) and popups (`UiPopup`): it shows and
// hides itself with an animation and addresses its content by index: its labels, images and buttons, three ordered
// lists of objects set in the content. `ViewManager` finds it by name from its creation to its destruction.
//
// A window is hidden by a `CanvasGroup` on its own object (added when the object has none): alpha 0, which the canvas
// does not draw, not interactable and blocking no presses. Its objects stay active all the while, so the components
// on them exist and hear their events whether the window shows or not. `panel` (the window's own object unless
// set) is what moves: it scales and slides between its resting place and the edge pose of the motion (see
// `WindowMotion`), while the whole window fades.
//
// Show and hide always animate, and repeating either changes nothing: a window that shows or is shown ignores
// `Show`, one that hides or is hidden ignores `Hide`; one that is turned back midway leaves from where it is. It takes
// presses from the start of its show until the start of its hide. `IsHidden` is true from the end of a hide until the
// next show begins, and before the first.
namespace Engine {

class Button;
class CanvasGroup;
class UiWindowListener;
template <class T>
class Fields;

enum class WindowState { Hidden, Showing, Shown, Hiding };

class UiWindow : public Component {
public:
    [[nodiscard]] const std::string& GetName() const { return _name; }

    // Showing and hiding
    void Show();
    void Hide();
    [[nodiscard]] WindowState GetState() const { return _state; }
    [[nodiscard]] bool IsHidden() const { return _state == WindowState::Hidden; }
    // The show animation has ended, and no hide began.
    [[nodiscard]] bool IsShown() const { return _state == WindowState::Shown; }
    [[nodiscard]] const WindowMotion& GetShowMotion() const { return _show; }
    [[nodiscard]] const WindowMotion& GetHideMotion() const { return _hide; }

    // An animation starts, and ends (see also `UiWindowListener`).
    Event<> OnShowing;
    Event<> OnShown;
    Event<> OnHiding;
    Event<> OnHidden;

    // Content, by index into the lists; an index outside a list is an `ArgumentOutOfRangeError`.
    [[nodiscard]] std::span<const Ref<SceneObject>> GetLabels() const { return _labels; }
    [[nodiscard]] std::span<const Ref<SceneObject>> GetImages() const { return _images; }
    [[nodiscard]] std::span<const Ref<SceneObject>> GetButtons() const { return _buttons; }
    [[nodiscard]] SceneObject& GetLabel(int index) const { return GetListed(_labels, "label", index); }
    [[nodiscard]] SceneObject& GetImage(int index) const { return GetListed(_images, "image", index); }
    [[nodiscard]] SceneObject& GetButton(int index) const { return GetListed(_buttons, "button", index); }

    // Button i calls callback i when pressed; a button beyond the list, or with an empty function, calls nothing.
    // Replaces the callbacks set before, and nothing else that listens to the buttons. More callbacks than buttons
    // is an error.
    void SetButtonCallbacks(std::vector<std::function<void()>> callbacks);
    // Label i shows text i (in its `Text`, or the first one below it); labels beyond the list keep their text. More
    // texts than labels is an error, and so is a label without a `Text`.
    void SetLabelTexts(const std::vector<std::string>& texts);
    void SetLabelText(int index, std::string_view text);
    // The text on the button's own label, the first one in the button's objects.
    void SetButtonText(int index, std::string_view text);
    void SetButtonInteractable(int index, bool interactable);
    [[nodiscard]] bool IsButtonInteractable(int index) const;

protected:
    UiWindow(WindowMotion show, WindowMotion hide) : _show(show), _hide(hide) {}

    // The fields of every window in content: "name" (the object's name when left out), "shown" (at the start),
    // "panel", "showMotion", "hideMotion", "labels", "images", "buttons", "listeners".
    template <class T>
    static void DescribeWindowFields(T& fields) {
        fields.Add("name", &UiWindow::_name);
        fields.Add("shown", &UiWindow::_startShown);
        fields.Add("panel", &UiWindow::_panel);
        fields.Add("showMotion", &UiWindow::_show);
        fields.Add("hideMotion", &UiWindow::_hide);
        fields.Add("labels", &UiWindow::_labels);
        fields.Add("images", &UiWindow::_images);
        fields.Add("buttons", &UiWindow::_buttons);
        fields.Add("listeners", &UiWindow::_listeners);
    }

    void OnCreated() override;
    void OnDestroyed() override;

    // A show or a hide begins, before anybody hears of it.
    virtual void OnShowBegins() {}
    virtual void OnHideBegins() {}

    // Presses button `index` as the player would: nothing when it cannot be pressed now.
    void PressButton(int index);

private:
    // The shortest show or hide: "never instant" holds even for content that asks for one.
    static constexpr float MinimumDuration = 1.0f / 30;

    [[nodiscard]] static SceneObject& GetListed(const std::vector<Ref<SceneObject>>& list, std::string_view kind,
                                                int index);
    [[nodiscard]] Button& GetButtonControl(int index) const;
    void ListenToButtons();
    void OnButtonPressed(size_t index);

    void StartMotion(const WindowMotion& motion, bool showing);
    void FinishMotion();
    void CaptureRest();
    [[nodiscard]] SceneObject& GetPanel() const;
    [[nodiscard]] glm::vec2 GetPanelPosition() const;
    void SetPanelPosition(glm::vec2 position);
    [[nodiscard]] CanvasGroup& GetGroup() const;
    void Notify(Event<>& event, void (UiWindowListener::*step)(UiWindow&));

    std::string _name;
    bool _startShown = false;
    WindowMotion _show;
    WindowMotion _hide;
    Ref<SceneObject> _panel;
    std::vector<Ref<SceneObject>> _labels;
    std::vector<Ref<SceneObject>> _images;
    std::vector<Ref<SceneObject>> _buttons;
    std::vector<Ref<SceneObject>> _listeners;

    std::vector<std::function<void()>> _callbacks;
    Ref<CanvasGroup> _group;
    Sequence _motion;
    WindowState _state = WindowState::Hidden;
    glm::vec3 _restScale{1};
    glm::vec2 _restPosition{0};
    bool _restKnown = false;
};

}  // namespace Engine
