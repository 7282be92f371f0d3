#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The world-space canvas laid over the level, on which the labels, bars, buttons and highlight frames of the grid's
// objects are drawn. It is turned 90 degrees about x, so one of its units is one cell. Its canvas and rectangle are
// those of its own object, found the first time they are asked for.
namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Gameplay {

class GameCanvas final : public Engine::Component {
public:
    // Both throw `InvalidOperationError` when the object lacks the component.
    [[nodiscard]] Engine::Canvas& GetCanvas();
    [[nodiscard]] Engine::RectTransform& GetRectTransform();

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Gameplay
