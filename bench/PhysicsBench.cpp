// Rays among the level's colliders and constraints that follow still sources.
// Targets: a ray among 600 colliders at most 5 us; 600 position constraints whose sources stand still add at most
// 5 us to a frame (their whole run, which is all they add).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/constraints/Constraints.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

struct Level {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'800'000'000);
    Application application{Application::Settings{.contentFolder = "content", .seed = 1, .clock = clock}};
    Scene& scene = application.GetScenes().CreateScene("Bench");
    std::vector<SceneObject*> cells;
    std::vector<Ray> rays;

    // 600 boxes on a 10 x 60 grid, as a level's cells and the objects on them, and rays from screen points.
    Level() {
        for (int i = 0; i < 600; ++i) {
            SceneObject& cell = scene.CreateObject("cell" + std::to_string(i));
            cell.SetLayer(i % 3 == 0 ? 5 : 6);
            cell.GetTransform().SetLocalPosition({static_cast<float>(i % 10) - 4.5f, 0.5f, i / 10 + 0.5f});
            cell.AddComponent<BoxCollider>().SetSize({0.9f, 1, 0.9f});
            cells.push_back(&cell);
        }
        Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
        camera.GetTransform().SetLocalPosition({0, 20, 10});
        camera.GetTransform().SetLocalEulerAngles({50, 0, 0});
        camera.SetOrthographicSize(8.53f);
        camera.SetWidthKept(true);
        for (int i = 0; i < 1000; ++i) {
            rays.push_back(
                camera.ScreenPointToRay({static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920)}));
        }
    }

    void RunFrame() {
        clock->Advance(1.0 / 60.0);
        application.RunFrame();
    }
};

void BM_RayAmong600Colliders(benchmark::State& state) {
    Level level;
    Physics& physics = Physics::Get();
    RaycastHit hit;
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += physics.Raycast(level.rays[i++ % level.rays.size()], 1000, LayerMask::Everything, hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayAmong600Colliders);

void BM_600StillPositionConstraints(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 600; ++i) {
        auto& constraint = level.scene.CreateObject("widget").AddComponent<PositionConstraint>();
        constraint.SetSource(*level.cells[i]);
        constraint.SetOffset({0, 1, 0});
    }
    level.RunFrame();
    level.RunFrame();
    Constraints& constraints = Constraints::Get();
    for (auto _ : state) constraints.Run();
}
BENCHMARK(BM_600StillPositionConstraints);

}  // namespace
