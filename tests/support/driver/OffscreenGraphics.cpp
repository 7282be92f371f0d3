/*
 * Captures frames without a display by having SDL use its offscreen video driver. The first
 * `Capture` opens a host, and later ones reuse it. The driver's environment variable must be set
 * before the host opens, and it stays set until the destructor, which closes the host before
 * restoring the earlier value.
 */
#include "support/driver/OffscreenGraphics.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/host/HostErrors.h"
#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"
#include "support/fixtures/LeaksIgnored.h"

namespace Testing {
namespace {

constexpr const char* DriverVariable = "SDL_VIDEODRIVER";
constexpr const char* OffscreenDriver = "offscreen";

bool HasOffscreenDriver() {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (std::string_view(SDL_GetVideoDriver(i)) == OffscreenDriver) return true;
    }
    return false;
}

}  // namespace

OffscreenGraphics::OffscreenGraphics() = default;

OffscreenGraphics::~OffscreenGraphics() {
    _host.reset();
    if (!_driverSet) return;
    if (_oldDriver) {
        setenv(DriverVariable, _oldDriver->c_str(), 1);
    } else {
        unsetenv(DriverVariable);
    }
}

void OffscreenGraphics::Capture(Engine::Application& application, int width, int height,
                                const std::filesystem::path& path) {
    if (!_host) Open(application);
    LeaksIgnored mesaLeaks;
    Engine::Renderer renderer;
    renderer.CaptureFrame(width, height, path);
}

void OffscreenGraphics::Open(Engine::Application& application) {
    if (!HasOffscreenDriver()) throw Engine::NoDisplayError("SDL was built without its offscreen video driver");
    // If opening the host throws, the variable stays set; a second try must not save "offscreen"
    // as the old value.
    if (!_driverSet) {
        if (const char* old = std::getenv(DriverVariable)) _oldDriver = old;
        setenv(DriverVariable, OffscreenDriver, 1);
        _driverSet = true;
    }
    Engine::Screen& screen = application.GetStatic<Engine::Screen>();
    glm::ivec2 windowSize = screen.GetWindowSize();
    glm::ivec2 drawableSize = screen.GetDrawableSize();
    // Handed to `_host` only once open, so a failed opening is tried again by the next `Capture`.
    auto host = std::make_unique<Engine::Host>();
    {
        LeaksIgnored mesaLeaks;
        host->Open();
    }
    // Restores the sizes read before the host opened.
    screen.SetWindowSize(windowSize, drawableSize);
    _host = std::move(host);
}

}  // namespace Testing
