#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The one log of the application: lines go to standard error through spdlog. Errors are counted, so that tests
// and the driver can tell a clean run from one that logged a fault. A sink can be added to capture lines.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The number of error lines written since the process started.
[[nodiscard]] uint64_t GetErrorCount();

// Every line written while the returned id is registered also reaches `sink`.
using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

// Lines below `level` are not printed (they still reach the sinks). Tests raise it to keep their output short.
void SetPrintLevel(Level level);

}  // namespace Engine::Log
