/*
 * Turns the per-frame screen state into change events. `Observe` clears `_notified` and calls
 * `SetOrientation`; if that raises the event, the object's own listener sets the flag again and
 * the inset check is skipped.
 */
#include "framework/screen/DeviceOrientationObserver.h"

#include <cmath>

namespace Brennic {

void DeviceOrientationObserver::SetOrientation(Engine::ScreenOrientation orientation) {
    if (_orientation == orientation) return;
    // Stored before the events go out, so a listener that calls `GetOrientation` gets the new
    // value.
    _orientation = orientation;
    RaiseChange(orientation);
}

void DeviceOrientationObserver::Observe(Engine::ScreenOrientation orientation, const Engine::ScreenRect& safeArea,
                                        float screenWidth) {
    _notified = false;
    SetOrientation(orientation);
    if (_notified) return;

    float left = safeArea.position.x;
    float right = safeArea.position.x + safeArea.size.x - screenWidth;
    // On a screen 2400 wide with a safe area from 100 to 2300, `left` is 100 and `right` is -100.
    if (std::abs(left - _previousLeftSafeArea) > TOLERANCE || std::abs(right - _previousRightSafeArea) > TOLERANCE) {
        _previousLeftSafeArea = left;
        _previousRightSafeArea = right;
        RaiseChange(orientation);
    }
}

void DeviceOrientationObserver::Initialize() {
    OnDeviceOrientationChange.Subscribe(this, &DeviceOrientationObserver::MarkNotified);
}

void DeviceOrientationObserver::OnFrame() {
    const Engine::Screen& screen = Engine::Screen::Get();
    Observe(screen.GetOrientation(), screen.GetSafeArea(), static_cast<float>(screen.GetWidth()));
}

void DeviceOrientationObserver::RaiseChange(Engine::ScreenOrientation orientation) {
    OnDeviceOrientationChange.Invoke();
    OnDeviceOrientationChangeTo.Invoke(orientation);
}

}  // namespace Brennic
