#pragma once

#include <limits>
#include <optional>

#include "engine/core/Event.h"
#include "engine/host/Screen.h"
#include "framework/core/AutoSingleton.h"

// Watches the device's orientation and the horizontal edges of the screen's safe area, and tells whoever lays out
// the interface when either changed. It makes itself on first use (`GetInstance()`) and lives for the run.
//
// Each frame it reads the orientation first; a new one raises both events and ends that frame's look. Otherwise a
// left or right inset that moved (a notch appearing, a window resized) raises them too. The orientation is not known
// until the first frame, which therefore always raises the events once. On a desktop the safe area is the whole
// screen and the screen is always portrait, so nothing after that first frame changes.
namespace Brennic {

class DeviceOrientationObserver final : public AutoSingleton<DeviceOrientationObserver> {
public:
    // The smallest positive float: any move of an inset counts.
    static constexpr float TOLERANCE = std::numeric_limits<float>::denorm_min();

    // Empty until the first frame has read the device.
    [[nodiscard]] std::optional<Engine::ScreenOrientation> GetOrientation() const { return _orientation; }
    // A different orientation is stored and raises both events; the same one does nothing.
    void SetOrientation(Engine::ScreenOrientation orientation);

    // One look at the device, as each frame takes it from the engine's screen: the orientation it reports, its safe
    // area and the screen's width, in pixels.
    void Observe(Engine::ScreenOrientation orientation, const Engine::ScreenRect& safeArea, float screenWidth);

    // Raised on every change, and before `OnDeviceOrientationChangeTo`.
    Engine::Event<> OnDeviceOrientationChange;
    Engine::Event<Engine::ScreenOrientation> OnDeviceOrientationChangeTo;

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    void RaiseChange(Engine::ScreenOrientation orientation);
    // Its own listener: a change raised in a frame ends that frame's look at the safe area.
    void MarkNotified() { _notified = true; }

    float _previousLeftSafeArea = 0;   // the safe area's left edge
    float _previousRightSafeArea = 0;  // the safe area's right edge less the screen's width: 0 or below
    std::optional<Engine::ScreenOrientation> _orientation;
    bool _notified = false;
};

}  // namespace Brennic
