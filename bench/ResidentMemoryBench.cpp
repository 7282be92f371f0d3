// The memory the game keeps while it plays the busiest level undrawn, as the driver runs it: level 10 with 20 units of
// every kind beside its destroyables and every factory conquered, opened and working, played for a few seconds. The
// target is at most 60 MB resident ("resident_mb", the process's resident set after the play; "peak_mb" is the most
// it ever held). Run it alone (--benchmark_filter=ResidentMemory) for a figure that no other bench has inflated; the
// same level drawn in a real window is measured by scripts/window-play.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BusyLevelTen.h"
#include "support/driver/Driver.h"

namespace {

constexpr double KilobytesPerMegabyte = 1024.0;
constexpr double PlaySeconds = 5.0;

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM"); 0 where the system has no such file.
double ReadStatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        return std::stod(line.substr(field.size() + 1)) / KilobytesPerMegabyte;
    }
    return 0;
}

void BM_ResidentMemoryOfBusyLevelTen(benchmark::State& state) {
    for (auto _ : state) {
        Benchmarks::BusyLevelTen level("gridfront-memory-bench", true);
        level.GetDriver().Wait(PlaySeconds);
        state.counters["resident_mb"] = ReadStatusMegabytes("VmRSS");
        state.counters["peak_mb"] = ReadStatusMegabytes("VmHWM");
        state.counters["fighters"] = level.GetFighterCount();
        state.counters["factories"] = level.CountWorkingFactories();
    }
}
BENCHMARK(BM_ResidentMemoryOfBusyLevelTen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
