#pragma once

#include <string_view>

// The framework's log. Info and warning lines pass the filters of `DebugSettings` and are prefixed "DEBUG : ";
// error lines are always written, unfiltered and without prefix. Without the settings asset the plain engine log is
// used (with a warning that says so). Trace lines of the framework services are written only when
// `EnableBrennicMessages()` is set. Main thread only.
namespace Brennic {

class DebugSystem {
public:
    static constexpr std::string_view PREFIX_STRING = "DEBUG : ";

    static void Log(std::string_view message, bool isWarning = false);
    static void LogWarning(std::string_view message) { Log(message, true); }
    static void LogError(std::string_view message);

    // Whether the framework services write their trace lines; false without the settings asset.
    [[nodiscard]] static bool EnableBrennicMessages();
};

}  // namespace Brennic
