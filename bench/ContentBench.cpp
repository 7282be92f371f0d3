// Instantiating a template: the target is a 30-object template in at most 50 us, into an active scene.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

// A unit-like model: a root with a collider and 29 parts in three levels, each part with a collider.
std::string MakeTemplate() {
    std::string parts;
    for (int limb = 0; limb < 29; ++limb) {
        if (limb) parts += ",";
        parts += "{\"name\": \"Part" + std::to_string(limb) + "\", \"position\": [0, " + std::to_string(limb * 0.1) +
                 ", 0], \"components\": [{\"type\": \"BoxCollider\", \"size\": [0.2, 0.2, 0.2]}]}";
    }
    return "{\"name\": \"Unit\", \"components\": [{\"type\": \"BoxCollider\"}], \"children\": [" + parts + "]}";
}

// Times instantiation alone: the template is written and loaded before the loop, and the clearing
// of the scene is kept off the clock.
void BM_Instantiate30ObjectTemplate(benchmark::State& state) {
    // The process id keeps benches running at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("gridfront-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "templates");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the application loads it.
    std::ofstream(folder / "templates" / "unit.json") << MakeTemplate();
    {
        // The inner block ends the application's life before its content folder is removed.
        auto clock = std::make_shared<ManualClock>(1'800'000'000);
        Application application({.contentFolder = folder, .seed = 1, .clock = clock});
        Scene& scene = application.GetScenes().CreateScene("Bench");
        auto unit = application.GetStatic<Assets>().LoadNow<Template>("templates/unit");
        int made = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(&Instantiate(*unit, scene));
            // Clears the scene after every 256 copies, or 7,680 objects at 30 each, so that it
            // doesn't grow with the iteration count.
            if (++made % 256 == 0) {
                state.PauseTiming();
                for (auto& root : scene.GetRoots()) root->Destroy();
                clock->Advance(1.0 / 60.0);
                application.RunFrame();
                state.ResumeTiming();
            }
        }
        // One root and 29 parts should show as 30 in the results.
        state.counters["objects"] = static_cast<double>(unit->GetObjectCount());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Instantiate30ObjectTemplate);

}  // namespace
