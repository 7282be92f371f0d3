#pragma once

#include <memory>

#include <glm/vec2.hpp>

// A window of a given size on SDL's offscreen video driver, with the screen laid out for it, for the drawing
// benchmarks. Apart from RenderBench.cpp because the host's and the camera's headers cannot be included together.
namespace Engine {
class Host;
}

class RenderBenchWindow {
public:
    explicit RenderBenchWindow(glm::ivec2 size);
    ~RenderBenchWindow();

    [[nodiscard]] bool IsOpen() const { return _open; }
    // Shows the frame drawn into the window.
    void Swap();

private:
    std::unique_ptr<Engine::Host> _host;
    bool _open = false;
};
