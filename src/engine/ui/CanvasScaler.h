#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

// Scales an overlay canvas (on the same object) with the screen, so that an interface designed for the reference
// resolution fits any screen the game runs on: the scale blends, in log space, between keeping the width
// (match 0) and keeping the height (match 1), i.e. (w / reference w)^(1 - match) * (h / reference h)^match. With the
// default reference and match 0, a canvas is 1080 units wide on every screen, and as high as the screen is.
namespace Engine {

template <class T>
class Fields;

class CanvasScaler final : public Component {
public:
    static void DescribeFields(Fields<CanvasScaler>& fields);

    static constexpr glm::vec2 DefaultReferenceResolution{1080, 1920};

    [[nodiscard]] glm::vec2 GetReferenceResolution() const { return _referenceResolution; }
    // Throws `ArgumentOutOfRangeError` unless both sides are above 0.
    void SetReferenceResolution(glm::vec2 resolution);
    [[nodiscard]] float GetMatchWidthOrHeight() const { return _match; }
    // Kept within 0..1.
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of this size.
    [[nodiscard]] float GetScaleFactor(glm::vec2 screenSize) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MarkChanged();

    glm::vec2 _referenceResolution = DefaultReferenceResolution;
    float _match = 0;
};

}  // namespace Engine
