#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/tasks/Cancellation.h"

// What a task awaits: `co_await NextFrame();`, `co_await Delay(0.25f);`, `co_await WaitUntil(...)`. Waits resume
// from the frame loop, first in, first out, never in the frame in which they began (but a `WaitUntil` or `WaitWhile`
// whose condition already holds does not wait at all). A cancelled token ends the wait with
// `OperationCanceledError` at its next check.
namespace Engine {

class TaskScheduler;

enum class TimeKind {
    Game,      // scaled: stands still while the time scale is 0
    Unscaled,  // the frames' time at rate 1
    Real,      // the clock's own time
};

namespace Detail {

struct WaitAwaiter {
    enum class Kind { Frame, FixedStep, Delay, Condition };

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

    Kind kind = Kind::Frame;
    TimeKind timeKind = TimeKind::Game;
    double seconds = 0;
    std::function<bool()> condition;
    bool conditionWanted = true;
    CancellationToken token;

    // Filled by the scheduler.
    double until = 0;
    uint64_t startPass = 0;
    bool cancelled = false;
    std::exception_ptr failure;
};

}  // namespace Detail

// Resumes in the next frame's task phase.
[[nodiscard]] Detail::WaitAwaiter NextFrame(CancellationToken token = {});
// Resumes after the next fixed step.
[[nodiscard]] Detail::WaitAwaiter NextFixedStep(CancellationToken token = {});
// Resumes once `seconds` of the given time have passed, at the earliest in the next frame.
[[nodiscard]] Detail::WaitAwaiter Delay(double seconds, TimeKind kind = TimeKind::Game, CancellationToken token = {});
[[nodiscard]] Detail::WaitAwaiter Delay(double seconds, CancellationToken token);
// Tests at once, then once a frame, until the condition holds (or, for WaitWhile, no longer holds).
[[nodiscard]] Detail::WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});
[[nodiscard]] Detail::WaitAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Engine
