#pragma once

// How a tween that plays more than once goes about its next loop.
namespace Engine {

enum class LoopMode {
    Restart,  // each loop starts again from the start
    Yoyo,     // every second loop runs backwards, from the end to the start
};

}  // namespace Engine
