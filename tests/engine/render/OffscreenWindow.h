#pragma once

#include <memory>
#include <optional>
#include <string>

// A host window on SDL's offscreen video driver, so that drawing tests get a GL context with no display. It sets
// SDL_VIDEODRIVER for its lifetime. Mesa keeps a few kilobytes of its own until the process ends; the leak checker
// is told to let those pass, and nothing else.
//
// It lives in a file of its own because the host's and the camera's headers cannot be included together.
namespace Engine {

class Host;

class OffscreenWindow {
public:
    OffscreenWindow();
    ~OffscreenWindow();
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    // Why the window did not open (SDL without its offscreen driver, or no GL), for a skip message.
    [[nodiscard]] bool IsOpen() const { return !_failure.has_value(); }
    [[nodiscard]] const std::string& GetFailure() const { return *_failure; }

private:
    std::optional<std::string> _oldDriver;
    std::unique_ptr<Host> _host;
    std::optional<std::string> _failure;
};

}  // namespace Engine
