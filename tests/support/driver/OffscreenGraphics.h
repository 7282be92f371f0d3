#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// A GL context for the driver's shots, with no display: the host's window on SDL's offscreen video driver, opened
// at the first capture and kept until this is destroyed. A renderer is made for each capture and destroyed after it,
// so that the frames between shots draw nothing, as the game runs the same without one.
//
// Opening the window tells the screen the window's size; the driver's screen stays 1080 x 1920 all the same, as it
// was before, so that a shot changes nothing the game sees. SDL_VIDEODRIVER is set while this is open. Mesa keeps a
// few kilobytes of its own until the process ends; the leak checker is told to let those pass.
namespace Engine {
class Application;
class Host;
}  // namespace Engine

namespace Testing {

class OffscreenGraphics {
public:
    OffscreenGraphics();
    ~OffscreenGraphics();
    OffscreenGraphics(const OffscreenGraphics&) = delete;
    OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

    // Draws the running application's frame as it stands into a PNG. Throws `NoDisplayError` or
    // `NoGraphicsContextError` when no context can be opened, `StorageError` when the file cannot be written.
    void Capture(Engine::Application& application, int width, int height, const std::filesystem::path& path);

private:
    void Open(Engine::Application& application);

    std::optional<std::string> _oldDriver;
    bool _driverSet = false;
    std::unique_ptr<Engine::Host> _host;
};

}  // namespace Testing
