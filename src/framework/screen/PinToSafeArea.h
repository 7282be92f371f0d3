#pragma once

#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/host/Screen.h"
#include "engine/scene/Component.h"

// Keeps an interface rectangle out of the parts of the screen that the device covers (a notch, rounded corners), by
// setting its offsets from its anchors to the safe area's insets, in screen pixels as the engine reports them.
//
// A portrait pin fits all four edges once, when it is created. A landscape pin fits only the left and right edges;
// when the screen has a horizontal inset it also follows every change that `DeviceOrientationObserver` raises, and
// stops when it is destroyed. A landscape pin on a screen without horizontal insets never listens, so it does not
// make the observer either.
namespace Engine {
class RectTransform;
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic::Tools {

enum class OrientationType { Landscape = 0, Portrait = 1 };

}  // namespace Brennic::Tools

template <>
struct Engine::EnumNames<Brennic::Tools::OrientationType> {
    static constexpr std::pair<Brennic::Tools::OrientationType, std::string_view> members[] = {
        {Brennic::Tools::OrientationType::Landscape, "Landscape"},
        {Brennic::Tools::OrientationType::Portrait, "Portrait"}};
};

namespace Brennic::Tools {

class PinToSafeArea final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<PinToSafeArea>& fields);

    // The rectangle's lower left offset and its upper right one.
    struct Offsets {
        glm::vec2 min{0};
        glm::vec2 max{0};
    };

    // The offsets that fit a rectangle stretched over the whole screen into the safe area; a landscape fit leaves
    // the bottom and the top at 0. Throws `ArgumentOutOfRangeError` for a value that is no `OrientationType`.
    [[nodiscard]] static Offsets GetOffsets(OrientationType orientation, const Engine::ScreenRect& safeArea,
                                            glm::vec2 screenSize);

    // Read once, when the component is created.
    [[nodiscard]] OrientationType GetOrientationType() const { return _orientationType; }
    void SetOrientationType(OrientationType orientation) { _orientationType = orientation; }

protected:
    // Throws `ArgumentOutOfRangeError` for a value that is no `OrientationType`.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FitPortrait();
    void FitLandscape();
    void Apply(const Offsets& offsets);

    OrientationType _orientationType = OrientationType::Landscape;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _subscribedToDeviceOrientationChange = false;
};

}  // namespace Brennic::Tools
