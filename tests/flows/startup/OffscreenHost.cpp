/*
 * Opens an engine host on SDL's offscreen driver, which it selects through SDL_VIDEODRIVER before
 * the host is created, and keeps a failure as text for the caller instead of throwing.
 */
#include "OffscreenHost.h"

#include <cstdlib>
#include <exception>
#include <string_view>

#include <SDL.h>

#include "engine/host/Host.h"
#include "support/fixtures/LeaksIgnored.h"

namespace Brennic::Testing {
namespace {

constexpr const char* DriverVariable = "SDL_VIDEODRIVER";

bool HasOffscreenDriver() {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (std::string_view(SDL_GetVideoDriver(i)) == "offscreen") return true;
    }
    return false;
}

}  // namespace

OffscreenHost::OffscreenHost() {
    if (!HasOffscreenDriver()) {
        _failure = "SDL was built without its offscreen video driver";
        return;
    }
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(DriverVariable)) _oldDriver = old;
    setenv(DriverVariable, "offscreen", 1);
    _host = std::make_unique<Engine::Host>();
    try {
        ::Testing::LeaksIgnored mesaLeaks;
        _host->Open();
    } catch (const std::exception& error) {
        _failure = error.what();
    }
}

OffscreenHost::~OffscreenHost() {
    // The host goes first, while the variable still names the driver it was opened with.
    _host.reset();
    if (_oldDriver) {
        setenv(DriverVariable, _oldDriver->c_str(), 1);
    } else {
        unsetenv(DriverVariable);
    }
}

}  // namespace Brennic::Testing
