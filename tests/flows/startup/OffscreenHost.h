#pragma once

#include <memory>
#include <optional>
#include <string>

// A host window on SDL's offscreen video driver, for pictures of a scene with no display. It sets SDL_VIDEODRIVER
// for its lifetime; Mesa's few kilobytes kept until exit are let pass by the leak checker, nothing else.
namespace Engine {
class Host;
}

namespace Brennic::Testing {

class OffscreenHost {
public:
    OffscreenHost();
    ~OffscreenHost();
    OffscreenHost(const OffscreenHost&) = delete;
    OffscreenHost& operator=(const OffscreenHost&) = delete;

    [[nodiscard]] bool IsOpen() const { return !_failure.has_value(); }
    // Why it did not open, for a skip message.
    [[nodiscard]] const std::string& GetFailure() const { return *_failure; }

private:
    std::optional<std::string> _oldDriver;
    std::unique_ptr<Engine::Host> _host;
    std::optional<std::string> _failure;
};

}  // namespace Brennic::Testing
