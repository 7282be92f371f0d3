// What scene objects cost a frame. Each benchmark reports the frame time with its load; compare with
// BM_EmptyFrame for what the load adds.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

constexpr double FrameStep = 1.0 / 60.0;

struct Idle : Component {};

struct BenchApplication {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'800'000'000);
    Application application{Application::Settings{.contentFolder = "content", .seed = 1, .clock = clock}};
    Scene& scene = application.GetScenes().CreateScene("Bench");

    void RunFrame() {
        clock->Advance(FrameStep);
        application.RunFrame();
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    BenchApplication bench;
    bench.RunFrame();
    for (auto _ : state) bench.RunFrame();
}
BENCHMARK(BM_EmptyFrame);

// 2,000 objects with a component that has no frame hook: the target is at most 5 us more than an empty frame.
void BM_FrameWithIdleObjects(benchmark::State& state) {
    BenchApplication bench;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = bench.scene.CreateObject("idle");
        object.AddComponent<Idle>();
        object.GetTransform().SetLocalPosition({static_cast<float>(i % 9), 0, static_cast<float>(i / 9)});
    }
    bench.RunFrame();
    bench.RunFrame();
    for (auto _ : state) bench.RunFrame();
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(2000);

}  // namespace
