#pragma once

// What the last frame drew, for the benchmark and for tests that a batch stays a batch.
namespace Engine {

struct RenderStats {
    int drawCalls = 0;
    int shapesDrawn = 0;
    int shapesCulled = 0;
    int shadowCasters = 0;
    int particles = 0;
    int canvasCommands = 0;
    // Our own processor time in the frame: culling and filling the batches.
    double gatherSeconds = 0;
};

}  // namespace Engine
