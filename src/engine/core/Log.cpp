/*
 * Sends lines to a spdlog logger on standard error and to the registered sinks, with everything
 * held in one State built on first use. The print level gates only the logger, so an error that is
 * not printed is still counted.
 */
#include "engine/core/Log.h"

#include <map>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_logger_st("gridfront");
    std::map<int, Sink> sinks;
    int nextSinkId = 1;
    uint64_t errors = 0;
    Level printLevel = Level::Info;

    State() { logger->set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& state = GetState();
    if (level == Level::Error) ++state.errors;
    if (level >= state.printLevel) {
        switch (level) {
            case Level::Info: state.logger->info(line); break;
            case Level::Warning: state.logger->warn(line); break;
            case Level::Error: state.logger->error(line); break;
        }
    }
    // A sink may remove itself while it is called.
    auto sinks = state.sinks;
    // The loop walks a copy, so a sink removed by an earlier one is still called for this line,
    // and one added meanwhile first gets the next.
    for (auto& [id, sink] : sinks) sink(level, line);
}

uint64_t GetErrorCount() {
    return GetState().errors;
}

int AddSink(Sink sink) {
    State& state = GetState();
    int id = state.nextSinkId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    GetState().sinks.erase(id);
}

void SetPrintLevel(Level level) {
    GetState().printLevel = level;
}

}  // namespace Engine::Log
