#pragma once

#include "engine/views/UiWindow.h"

// A named popup: it springs in over a dimmed field (the panel grows from 0.8 with an overshoot while the popup,
// its dimming layer included, fades in) and drops away faster than it came. It is open, on the `ViewManager`'s stack,
// from the start of its show until the start of its hide. As the top popup it answers the back button: it presses
// its button `backButton` when that is set, as a player would (so whatever that button does runs, or nothing when
// it cannot be pressed now), and hides otherwise. A popup whose closing button the game or a navigation graph waits
// for names that button, so that the back button goes the same way.
namespace Engine {

template <class T>
class Fields;

class UiPopup final : public UiWindow {
public:
    static void DescribeFields(Fields<UiPopup>& fields);

    UiPopup();

    // The index of the button that the back button presses; -1 when it hides the popup instead.
    [[nodiscard]] int GetBackButton() const { return _backButton; }

protected:
    void OnShowBegins() override;
    void OnHideBegins() override;
    void OnDestroyed() override;

private:
    friend class ViewManager;

    void OnBackPressed();

    int _backButton = -1;
};

}  // namespace Engine
