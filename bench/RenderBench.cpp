// What drawing costs a frame, on the release build with Mesa's software rasterizer (llvmpipe) in a 540 x 960
// window on SDL's offscreen driver. BM_DrawWorld draws 2,000 lit shapes (a third outlined, all casting shadows),
// 200 particles and an overlay of 300 textured quads. BM_DrawMovingWorld draws the same with every shape moved
// each frame, so that no shadow can be kept from the frame before. They report:
//   cpu_ms      processor time of our thread in `Renderer::Render`, with no glFinish: culling, filling and handing
//               the batches to the driver (whose own work on this thread counts too)
//   gather_ms   of that, the part in our code alone: culling and filling the batches; target at most 1 ms
//   draw_calls  target at most 40
//   frame_ms    wall time of Render, glFinish and the swap; target at most 16 ms
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "RenderBenchWindow.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawLists2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderables.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

constexpr double FrameStep = 1.0 / 60.0;
constexpr glm::ivec2 WindowSize{540, 960};
constexpr int ShapeCount = 2000;
constexpr int QuadCount = 300;

double GetThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double GetWallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct World {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'800'000'000);
    Application application{Application::Settings{.contentFolder = "content", .seed = 1, .clock = clock}};
    Scene& scene = application.GetScenes().CreateScene("Bench");
    RenderBenchWindow window{WindowSize};
    TexturePage page;
    DrawList2D overlay;

    World() {
        SceneObject& cameraObject = scene.CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetMain(true);
        camera.SetOrthographicSize(8.53f);
        camera.SetWidthKept(true);
        cameraObject.GetTransform().SetLocalPosition({0, 20, -16.78f});
        cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
        AddShapes();
        AddParticles();
        AddOverlay();
    }

    // A field of little figures, 40 by 50 shapes over the view and a little beyond it.
    void AddShapes() {
        const MeshShape shapes[] = {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Cone,
                                    MeshShape::Capsule};
        for (int i = 0; i < ShapeCount; ++i) {
            SceneObject& object = scene.CreateObject("Shape");
            float x = static_cast<float>(i % 40) * 0.26f - 5.2f;
            float z = static_cast<float>(i / 40) * 0.5f - 12.5f;
            object.GetTransform().SetLocalPosition({x, 0.2f + 0.1f * static_cast<float>(i % 3), z});
            object.GetTransform().SetLocalScale(glm::vec3(0.22f));
            object.GetTransform().SetLocalEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetShape(shapes[i % 5]);
            renderer.GetMaterial().SetColor({0.3f + 0.1f * static_cast<float>(i % 7), 0.6f, 0.4f, 1});
            if (i % 3 == 0) renderer.GetMaterial().SetFloat("_Outline_Width", 20);
        }
    }

    void AddParticles() {
        for (int i = 0; i < 4; ++i) {
            SceneObject& object = scene.CreateObject("Puff");
            object.SetActive(false);
            object.GetTransform().SetLocalPosition({static_cast<float>(i) * 2 - 3, 0.5f, 0});
            auto& system = object.AddComponent<ParticleSystem>();
            system.SetLooping(true);
            system.SetRate(60);
            system.SetMaxParticles(50);
            system.SetLifetime({0.8f, 0.8f});
            object.SetActive(true);
        }
    }

    // 300 quads in three commands (two of one page, one plain), as a HUD would hand them in.
    void AddOverlay() {
        page.Resize(256, 256);
        for (uint32_t& pixel : page.pixels) pixel = PackColor({0.9f, 0.8f, 0.3f, 1});
        overlay.sortingOrder = 0;
        for (int i = 0; i < QuadCount; ++i) {
            glm::vec3 at(static_cast<float>(i % 20) * 52 + 20, static_cast<float>(i / 20) * 60 + 40, 0);
            auto first = static_cast<uint32_t>(overlay.vertices.size());
            uint32_t color = PackColor({1, 1, 1, 1});
            overlay.vertices.push_back({at, {0, 1}, color});
            overlay.vertices.push_back({at + glm::vec3(44, 0, 0), {1, 1}, color});
            overlay.vertices.push_back({at + glm::vec3(44, 44, 0), {1, 0}, color});
            overlay.vertices.push_back({at + glm::vec3(0, 44, 0), {0, 0}, color});
            overlay.indices.insert(overlay.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        uint32_t third = QuadCount / 3 * 6;
        overlay.commands = {{&page, 0, third, {0, 0, 0, 0}},
                            {nullptr, third, third, {0, 0, 0, 0}},
                            {&page, 2 * third, third, {0, 0, 1080, 1000}}};
        DrawLists2D::Get().Add(&overlay);
    }
};

void DrawWorld(benchmark::State& state, bool moving) {
    World world;
    if (!world.window.IsOpen()) {
        state.SkipWithError("no GL context on SDL's offscreen driver");
        return;
    }
    // The renderer draws in the frame's drawing phase, between these two.
    double cpuStart = 0, wallStart = 0, cpu = 0, frame = 0, gather = 0;
    bool measuring = false;
    world.application.AddFrameCallback(FramePhase::Drawing, [&] {
        wallStart = GetWallSeconds();
        cpuStart = GetThreadSeconds();
    });
    Renderer renderer;
    world.application.AddFrameCallback(FramePhase::Drawing, [&] {
        double cpuEnd = GetThreadSeconds();
        glFinish();
        world.window.Swap();
        if (!measuring) return;
        cpu += cpuEnd - cpuStart;
        frame += GetWallSeconds() - wallStart;
        gather += renderer.GetStats().gatherSeconds;
    });
    std::vector<Transform*> shapes;
    for (MeshRenderer* shape : Renderables::Get().GetMeshRenderers()) shapes.push_back(&shape->GetTransform());
    float nudge = 1e-3f;
    auto runFrame = [&] {
        if (moving) {
            // Back and forth by a hair, before the frame and so untimed, but a new place to the renderer.
            nudge = -nudge;
            for (Transform* shape : shapes) shape->SetLocalPosition(shape->GetLocalPosition() + glm::vec3(nudge, 0, 0));
        }
        world.clock->Advance(FrameStep);
        world.application.RunFrame();
    };
    for (int warm = 0; warm < 30; ++warm) runFrame();
    measuring = true;
    for (auto _ : state) runFrame();
    int drawCalls = renderer.GetStats().drawCalls;
    auto iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / iterations * 1e3;
    state.counters["gather_ms"] = gather / iterations * 1e3;
    state.counters["frame_ms"] = frame / iterations * 1e3;
    state.counters["draw_calls"] = drawCalls;
    state.counters["shapes_drawn"] = renderer.GetStats().shapesDrawn;
}
void BM_DrawWorld(benchmark::State& state) {
    DrawWorld(state, false);
}
BENCHMARK(BM_DrawWorld)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawMovingWorld(benchmark::State& state) {
    DrawWorld(state, true);
}
BENCHMARK(BM_DrawMovingWorld)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
