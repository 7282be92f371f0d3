/*
 * Keeps the list of active canvases, updates them from two frame callbacks and serves them sorted
 * from top to bottom. Each listed canvas holds a pointer back to this object, set on adding and
 * cleared on removal, and the update relies on it. The sorted list is rebuilt lazily, on the first
 * request after the order was marked as changed.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Canvases::Canvases()
    : _application(Application::Get()),
      _constraintsCallbackId(_application.AddFrameCallback(FramePhase::Constraints, [this] { Update(); })),
      _drawingCallbackId(_application.AddFrameCallback(FramePhase::Drawing, [this] { Update(); })) {}

Canvases::~Canvases() {
    _application.RemoveFrameCallback(_constraintsCallbackId);
    _application.RemoveFrameCallback(_drawingCallbackId);
    // Canvases that outlive this object must not keep a pointer to it.
    for (Canvas* canvas : _canvases) canvas->_canvases = nullptr;
}

Canvases& Canvases::Get() {
    return Application::Get().GetStatic<Canvases>();
}

void Canvases::Update() {
    // A canvas that activates or goes while another updates waits for the next frame.
    _updating.assign(_canvases.begin(), _canvases.end());
    for (Canvas* canvas : _updating) {
        // Removal clears the back pointer, so a canvas taken out earlier in this pass is skipped
        // although the copied list still names it.
        if (canvas->_canvases == this) canvas->Update();
    }
}

std::span<Canvas* const> Canvases::GetTopFirst() {
    if (_orderChanged) {
        // An insertion sort, which keeps ties in their order: there are a handful of canvases.
        auto above = [](const Canvas* a, const Canvas* b) {
            if (a->IsOverlay() != b->IsOverlay()) return a->IsOverlay();
            return a->GetSortingOrder() > b->GetSortingOrder();
        };
        // Starting from the reverse of activation order puts later canvases first among equals.
        // Overlays A, B, C activated in turn with orders 0, 5, 0 start as C, B, A and end as B, C,
        // A.
        _topFirst.assign(_canvases.rbegin(), _canvases.rend());
        for (size_t i = 1; i < _topFirst.size(); ++i) {
            for (size_t j = i; j > 0 && above(_topFirst[j], _topFirst[j - 1]); --j)
                std::swap(_topFirst[j], _topFirst[j - 1]);
        }
        _orderChanged = false;
    }
    // The span views a member, so it holds only until the next rebuild.
    return _topFirst;
}

glm::vec2 Canvases::GetScreenSize() const {
    return _application.GetStatic<Screen>().GetSize();
}

void Canvases::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
    canvas._canvases = this;
    _orderChanged = true;
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    canvas._canvases = nullptr;
    _orderChanged = true;
}

}  // namespace Engine
