#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderStats.h"

// Draws the running application's frames with OpenGL ES 3.0: the lit, outlined, instanced shapes on their soft
// ground shadows, then the particles, the world-space canvases and the overlay canvases (see `DrawLists2D`). It
// draws what the main camera sees into `Screen`'s letterboxed viewport, in the application's drawing phase, from
// its creation until it is destroyed. The game runs the same without one.
//
// It needs a GL context current on this thread: the host's window, on a display or on SDL's "offscreen" video
// driver when there is none. Without one, creating it throws `NoGraphicsContextError`. It must be destroyed while
// that context still exists, and while the application it was made in runs (or after it is gone).
//
// `ReadPixels` and `CaptureFrame` draw the frame as it stands into an offscreen picture of any size, laid out as a
// window of that size would be, without touching the window.
namespace Engine {

class Application;
class CanvasPass;
class GroundShadows;
class ParticleQuads;
class RenderTarget;
class ShapeBatches;
struct FrameView;

class Renderer {
public:
    static constexpr int CaptureSamples = 4;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the window's framebuffer; the drawing phase calls it.
    void Render();
    // RGBA bytes in that order, rows from the top. Throws `InvalidOperationError` for a size the driver cannot draw.
    [[nodiscard]] std::vector<uint32_t> ReadPixels(int width, int height);
    // Saves the picture as a PNG; throws `StorageError` when the file cannot be written.
    void CaptureFrame(int width, int height, const std::filesystem::path& path);

    // Of the last frame drawn.
    [[nodiscard]] const RenderStats& GetStats() const { return _stats; }

private:
    void Draw(FrameView view, unsigned framebuffer);
    void DrawWorld(const FrameView& view, unsigned framebuffer);
    void CheckErrors();

    Application* _application;
    std::unique_ptr<ShapeBatches> _shapes;
    std::unique_ptr<GroundShadows> _shadows;
    std::unique_ptr<ParticleQuads> _particles;
    std::unique_ptr<CanvasPass> _canvas;
    std::unique_ptr<RenderTarget> _captureTarget;  // kept for the next capture of the same size
    RenderStats _stats;
    int _frameCallback = 0;
    int _pageSubscription = 0;
    bool _reportedError = false;
};

}  // namespace Engine
