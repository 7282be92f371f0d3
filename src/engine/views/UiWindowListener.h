#pragma once

// A component that follows a view or popup from the scene, with no code to subscribe it: every component that
// implements this, on the window's own object or on an object of its `listeners`, hears the window's steps right
// after the window's own events.
namespace Engine {

class UiWindow;

class UiWindowListener {
public:
    // The show animation starts, and ends.
    virtual void OnWindowShowing(UiWindow& window) { (void)window; }
    virtual void OnWindowShown(UiWindow& window) { (void)window; }
    // The hide animation starts, and ends.
    virtual void OnWindowHiding(UiWindow& window) { (void)window; }
    virtual void OnWindowHidden(UiWindow& window) { (void)window; }

protected:
    ~UiWindowListener() = default;
};

}  // namespace Engine
