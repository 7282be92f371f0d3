#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

// A small value that names a tween; copies name the same tween. It shares the tween's state, never its target.
// It stays safe to use after the tween ended, was killed or lost its target: it then reports that it is no longer
// playing, and setting it up does nothing. An empty handle (default-made) is never playing; setting it up throws
// `InvalidOperationError`.
//
// A tween animates from its start to its end over its duration, after an optional delay, along an easing curve
// (OutQuad unless told otherwise), in game time unless told otherwise. It is set up right after it is made, in the
// same frame, as it begins to play in the next step of the tweens. A tween in a sequence is timed by the sequence:
// its delay and loops are fixed once it joins, and its time kind is the sequence's.
namespace Engine {

class Sequence;
class Tweens;
namespace Detail {
class Tween;
}

class TweenHandle {
public:
    TweenHandle() = default;

    [[nodiscard]] bool IsValid() const { return _tween != nullptr; }
    // From its creation, its delay included, until it completes, is killed or its target is destroyed.
    [[nodiscard]] bool IsPlaying() const;
    // It reached the end of its last loop (a child of a sequence: of this pass of the sequence).
    [[nodiscard]] bool IsComplete() const;
    // Of one loop, in seconds.
    [[nodiscard]] float GetDuration() const;

    // Setting up; each returns the handle, so that the calls chain.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `count` plays in all, -1 for endless ones.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    TweenHandle& SetTimeKind(TimeKind kind);
    // Runs once, when the last loop ends; a child of a sequence completes in each pass of the sequence. It replaces
    // an earlier callback. It does not run when the tween is killed or its target is destroyed.
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops the tween now. With `complete`, the values first jump to the end of the last loop (of the current one,
    // for endless loops) and the completion runs. Safe from inside any tween's callbacks, its own included.
    void Kill(bool complete = false);

    // Ends once the tween stops playing, for whatever reason; ask `IsComplete()` which it was.
    [[nodiscard]] Task<> AwaitCompletion() const;

    [[nodiscard]] bool operator==(const TweenHandle& other) const = default;

private:
    friend class Sequence;
    friend class Tweens;

    explicit TweenHandle(std::shared_ptr<Detail::Tween> tween);
    // The tween, for setting up; throws when the handle is empty.
    [[nodiscard]] Detail::Tween& GetTween() const;

    std::shared_ptr<Detail::Tween> _tween;
};

}  // namespace Engine
