#pragma once

#include <stdexcept>

// Why the host could not open its window, so that the caller can say so plainly.
namespace Engine {

// No display server can be reached (neither X11 nor Wayland), or it refused the window.
struct NoDisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The window opened, but no OpenGL ES 3.0 context can be made for it.
struct NoGraphicsContextError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Engine
