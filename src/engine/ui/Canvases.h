#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

// The active canvases of the running application and their frame step, in which each canvas lays out and refills
// what changed (see `Canvas`). An application static (`Canvases::Get()`), created when the first canvas activates;
// it registers its steps then and ends with the application.
//
// The step runs twice a frame: in the constraint phase, so that the renderer's drawing step, which was registered
// earlier, finds this frame's lists; and in the drawing phase, for what the end-of-frame destruction took away. A
// second run that finds nothing changed costs only the change checks. Made before the renderer, the drawing-phase
// run comes first and sees everything.
namespace Engine {

class Application;
class Canvas;

class Canvases {
public:
    // Throws `InvalidOperationError` when no application runs.
    Canvases();
    ~Canvases();
    Canvases(const Canvases&) = delete;
    Canvases& operator=(const Canvases&) = delete;

    [[nodiscard]] static Canvases& Get();

    void Update();

    // The active canvases, the one drawn last first: overlay canvases before world-space ones, then by sorting
    // order from the highest, then the later activated first. UI ray casts visit them in this order.
    [[nodiscard]] std::span<Canvas* const> GetTopFirst();
    [[nodiscard]] size_t GetCount() const { return _canvases.size(); }
    // The screen that overlay canvases cover, in pixels.
    [[nodiscard]] glm::vec2 GetScreenSize() const;

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void MarkOrderChanged() { _orderChanged = true; }

    Application& _application;
    int _constraintsCallbackId;
    int _drawingCallbackId;
    std::vector<Canvas*> _canvases;  // in the order they became active
    std::vector<Canvas*> _topFirst;
    std::vector<Canvas*> _updating;
    bool _orderChanged = true;
};

}  // namespace Engine
