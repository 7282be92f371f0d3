/*
 * Fits a rect transform to the screen's safe area through its offsets. `OnCreated` finds the
 * transform and fits it once; portrait stops there, while landscape may also subscribe
 * `FitLandscape` to the `DeviceOrientationObserver`, and `OnDestroyed` takes that subscription
 * back. Both fits compute with `GetOffsets` and write with `Apply`.
 */
#include "framework/screen/PinToSafeArea.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/DeviceOrientationObserver.h"

namespace Brennic::Tools {
namespace {

// How far in from the screen's left and right edges the safe area begins.
glm::vec2 GetHorizontalInsets(const Engine::ScreenRect& safeArea, glm::vec2 screenSize) {
    return {safeArea.position.x, screenSize.x - (safeArea.position.x + safeArea.size.x)};
}

}  // namespace

void PinToSafeArea::DescribeFields(Engine::Fields<PinToSafeArea>& fields) {
    fields.Add("orientationType", &PinToSafeArea::_orientationType);
}

PinToSafeArea::Offsets PinToSafeArea::GetOffsets(OrientationType orientation, const Engine::ScreenRect& safeArea,
                                                 glm::vec2 screenSize) {
    glm::vec2 safeMax = safeArea.position + safeArea.size;
    switch (orientation) {
        // The maximum offset is negative because the upper corner moves inward: on a 1000x2000
        // screen with a safe area at (0, 50) sized 1000x1850, the minimum is (0, 50) and the
        // maximum (0, -100).
        case OrientationType::Portrait: return {safeArea.position, -(screenSize - safeMax)};
        // Only the horizontal insets count here; the zero y offsets ignore any inset at the top or
        // bottom.
        case OrientationType::Landscape: return {{safeArea.position.x, 0}, {-(screenSize.x - safeMax.x), 0}};
    }
    throw Engine::ArgumentOutOfRangeError(
        fmt::format("orientationType {} is neither Landscape nor Portrait", static_cast<int>(orientation)));
}

void PinToSafeArea::OnCreated() {
    // Set before the switch, since either fit ends in `Apply`, which dereferences it.
    _rectTransform = Engine::RectTransform::Of(GetObject());
    switch (_orientationType) {
        case OrientationType::Portrait: FitPortrait(); return;
        case OrientationType::Landscape: FitLandscape(); return;
    }
    throw Engine::ArgumentOutOfRangeError(fmt::format("The safe area pin on \"{}\" has orientationType {}",
                                                      GetObject().GetName(), static_cast<int>(_orientationType)));
}

void PinToSafeArea::OnDestroyed() {
    // `GetInstance` makes the observer when there is none, so `Exists` is asked first; otherwise
    // destroying a pin could create a new observer.
    if (!_subscribedToDeviceOrientationChange || !DeviceOrientationObserver::Exists()) return;
    DeviceOrientationObserver::GetInstance().OnDeviceOrientationChange.Unsubscribe(this, &PinToSafeArea::FitLandscape);
    _subscribedToDeviceOrientationChange = false;
}

void PinToSafeArea::FitPortrait() {
    const Engine::Screen& screen = Engine::Screen::Get();
    Apply(GetOffsets(OrientationType::Portrait, screen.GetSafeArea(), screen.GetSize()));
}

void PinToSafeArea::FitLandscape() {
    const Engine::Screen& screen = Engine::Screen::Get();
    Engine::ScreenRect safeArea = screen.GetSafeArea();
    Apply(GetOffsets(OrientationType::Landscape, safeArea, screen.GetSize()));

    glm::vec2 insets = GetHorizontalInsets(safeArea, screen.GetSize());
    // The flag keeps the listener single, as the event itself calls this method again. With both
    // insets 0 no subscription is made, so such a pin keeps the offsets it has just been given.
    if (_subscribedToDeviceOrientationChange || (insets.x == 0 && insets.y == 0)) return;
    DeviceOrientationObserver::GetInstance().OnDeviceOrientationChange.Subscribe(this, &PinToSafeArea::FitLandscape);
    _subscribedToDeviceOrientationChange = true;
}

void PinToSafeArea::Apply(const Offsets& offsets) {
    Engine::RectTransform& rect = *_rectTransform;
    rect.SetOffsetMin(offsets.min);
    rect.SetOffsetMax(offsets.max);
}

}  // namespace Brennic::Tools
