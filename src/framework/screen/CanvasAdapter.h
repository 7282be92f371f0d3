#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Chooses how a canvas scales on a screen of another shape than its design: on a screen wider than `targetAspect`
// (width over height) the canvas scaler on the same object keeps the height by `maximalMatch`, on any other by
// `minimalMatch`. The scaler then scales the canvas by (w / reference w)^(1 - match) * (h / reference h)^match.
// It chooses once, when it is created; `Refresh()` chooses again for the screen as it is then.
namespace Engine {
class CanvasScaler;
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic::Tools {

class CanvasAdapter final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<CanvasAdapter>& fields);

    // Throws `InvalidOperationError` when its object has no canvas scaler.
    void Refresh();

    // The scale that `scaler`, with its current match, gives a canvas on a screen of this size in pixels.
    [[nodiscard]] static float GetScale(int width, int height, const Engine::CanvasScaler& scaler);

    [[nodiscard]] float GetTargetAspect() const { return _targetAspect; }
    void SetTargetAspect(float aspect) { _targetAspect = aspect; }
    [[nodiscard]] float GetMinimalMatch() const { return _minimalMatch; }
    void SetMinimalMatch(float match) { _minimalMatch = match; }
    [[nodiscard]] float GetMaximalMatch() const { return _maximalMatch; }
    void SetMaximalMatch(float match) { _maximalMatch = match; }

protected:
    void OnCreated() override { Refresh(); }

private:
    [[nodiscard]] Engine::CanvasScaler& GetCanvasScaler();

    float _targetAspect = 1.777f;
    float _minimalMatch = 0;
    float _maximalMatch = 1;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
};

}  // namespace Brennic::Tools
