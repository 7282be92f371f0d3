#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/views/NavigationNode.h"

// The engine's node kinds, registered under the names in quotes. Windows are named as `ViewManager` knows them.
//   "ShowView", "HideView" {view}, "ShowPopup", "HidePopup" {popup}: start the window's animation and continue
//       along output 0 at once, without waiting for the animation.
//   "WaitForButton" {window, buttons}: while active, a press of button i continues along output i. A button is a
//       path of object names below the named window's object ("Bar/ShopButton"), or from the top of the graph's
//       scene when no window is named.
//   "WaitForHidden" {window}: continues along output 0 once the window is hidden (at once when it is already); no
//       stop on the way back, as it waits for an animation, not for the player.
//   "Back": returns the graph to the stop before the one it left last (see `NavigationGraph`); with none, it
//       continues along output 0.
namespace Engine {

class Button;
class UiWindow;
template <class T>
class Fields;

// A node about one named window.
class WindowNode : public NavigationNode {
protected:
    std::string _window;
};

class ShowViewNode final : public WindowNode {
public:
    static void DescribeFields(Fields<ShowViewNode>& fields);

protected:
    void OnEnter() override;
};

class HideViewNode final : public WindowNode {
public:
    static void DescribeFields(Fields<HideViewNode>& fields);

protected:
    void OnEnter() override;
};

class ShowPopupNode final : public WindowNode {
public:
    static void DescribeFields(Fields<ShowPopupNode>& fields);

protected:
    void OnEnter() override;
};

class HidePopupNode final : public WindowNode {
public:
    static void DescribeFields(Fields<HidePopupNode>& fields);

protected:
    void OnEnter() override;
};

class WaitForButtonNode final : public NavigationNode {
public:
    static void DescribeFields(Fields<WaitForButtonNode>& fields);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    struct Subscription {
        Ref<Button> button;
        int id;
    };

    [[nodiscard]] Button& FindButton(const std::string& path) const;

    std::string _window;
    std::vector<std::string> _buttons;
    std::vector<Subscription> _subscriptions;
};

class WaitForHiddenNode final : public WindowNode {
public:
    static void DescribeFields(Fields<WaitForHiddenNode>& fields);
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnWindowHidden();

    Ref<UiWindow> _watched;
    int _subscription = 0;
};

class BackNode final : public NavigationNode {
public:
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnEnter() override;
};

}  // namespace Engine
