/*
 * Opens the host and sizes its window, reporting a failed opening through `IsOpen` instead of an
 * exception, so a bench can skip itself.
 */
#include "RenderBenchWindow.h"

#include <cstdlib>
#include <exception>

#include <SDL.h>

#include "engine/host/Host.h"
#include "engine/host/Screen.h"

RenderBenchWindow::RenderBenchWindow(glm::ivec2 size) {
    // The final 0 keeps a driver already chosen in the environment. This must come before the host
    // opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    _host = std::make_unique<Engine::Host>();
    try {
        _host->Open();
    } catch (const std::exception&) {
        return;
    }
    SDL_SetWindowSize(_host->GetWindow(), size.x, size.y);
    Engine::Screen::Get().SetWindowSize(_host->GetWindowSize(), _host->GetDrawableSize());
    _open = true;
}

// Defined here because destroying the `unique_ptr` needs the complete `Host`, which the header
// only declares.
RenderBenchWindow::~RenderBenchWindow() = default;

void RenderBenchWindow::Swap() {
    SDL_GL_SwapWindow(_host->GetWindow());
}
