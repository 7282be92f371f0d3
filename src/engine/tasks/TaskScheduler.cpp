#include "engine/tasks/TaskScheduler.h"

#include <cstddef>
#include <new>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
TaskScheduler* currentScheduler = nullptr;

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledError&) {
        // A cancelled task ends quietly.
    } catch (const std::exception& error) {
        Log::Error("A task failed: {}", error.what());
    } catch (...) {
        Log::Error("A task failed with an exception that is not a std::exception");
    }
}
}  // namespace

// --- Promises --------------------------------------------------------------------------------------------------

namespace Detail {
namespace {

// Kept frames by size class: a class is a multiple of `FrameGrain` bytes, and frames above the largest are not kept.
// At most `KeptPerClass` wait in each class, so a burst of tasks gives its memory back once it has passed. The
// sanitized build keeps none, so that a use of a finished coroutine is still caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_KEEP_NO_FRAMES
#endif
#endif

constexpr std::size_t FrameGrain = 64;
constexpr std::size_t FrameClasses = 32;
constexpr int KeptPerClass = 64;

struct KeptFrame {
    KeptFrame* next;
};

// Plain data, so that a frame freed late in the thread's exit still finds it.
struct FramePool {
    KeptFrame* free[FrameClasses];
    int counts[FrameClasses];
    bool closed;
};

thread_local FramePool framePool{};

// Gives the kept frames back when the thread ends; later frames are freed at once.
struct FramePoolCloser {
    ~FramePoolCloser() {
        for (KeptFrame*& head : framePool.free) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
        framePool.closed = true;
    }
};

thread_local FramePoolCloser framePoolCloser;

std::size_t GetFrameClass(std::size_t size) {
    return (size + FrameGrain - 1) / FrameGrain;
}

}  // namespace

void* PromiseBase::operator new(std::size_t size) {
    std::size_t sizeClass = GetFrameClass(size);
#ifdef ENGINE_KEEP_NO_FRAMES
    sizeClass = FrameClasses;
#endif
    if (sizeClass >= FrameClasses) return ::operator new(size);
    if (KeptFrame* frame = framePool.free[sizeClass]) {
        framePool.free[sizeClass] = frame->next;
        --framePool.counts[sizeClass];
        return frame;
    }
    return ::operator new(sizeClass * FrameGrain);
}

void PromiseBase::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t sizeClass = GetFrameClass(size);
#ifdef ENGINE_KEEP_NO_FRAMES
    sizeClass = FrameClasses;
#endif
    if (sizeClass >= FrameClasses || framePool.closed || framePool.counts[sizeClass] >= KeptPerClass) {
        ::operator delete(frame);
        return;
    }
    static_cast<void>(&framePoolCloser);  // registers the closer for this thread
    framePool.free[sizeClass] = new (frame) KeptFrame{framePool.free[sizeClass]};
    ++framePool.counts[sizeClass];
}

PromiseBase::PromiseBase() : _scheduler(currentScheduler) {
    if (_scheduler) _scheduler->Register(*this);
}

PromiseBase::~PromiseBase() {
    if (_scheduler) _scheduler->Unregister(*this);
}

void PromiseBase::Release() {
    if (--_refs > 0) return;
    if (_exception && !_observed) LogFailure(_exception);
    GetHandle().destroy();
}

void PromiseBase::Finish() noexcept {
    _done = true;
    _running = false;
    _keepAlive.reset();
    Release();
}

bool WaitAwaiter::await_ready() {
    if (token.IsCancellationRequested()) {
        cancelled = true;
        return true;
    }
    if (kind == Kind::Condition) return condition() == conditionWanted;
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    TaskScheduler* scheduler = TaskScheduler::GetCurrent();
    if (!scheduler) throw InvalidOperationError("A task waited while no application runs");
    scheduler->Enqueue(*this, handle);
}

void WaitAwaiter::await_resume() {
    if (cancelled) throw OperationCanceledError();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Detail

// --- Waits -----------------------------------------------------------------------------------------------------

using Detail::WaitAwaiter;

WaitAwaiter NextFrame(CancellationToken token) {
    WaitAwaiter awaiter;
    awaiter.token = std::move(token);
    return awaiter;
}

WaitAwaiter NextFixedStep(CancellationToken token) {
    WaitAwaiter awaiter;
    awaiter.kind = WaitAwaiter::Kind::FixedStep;
    awaiter.token = std::move(token);
    return awaiter;
}

WaitAwaiter Delay(double seconds, TimeKind kind, CancellationToken token) {
    WaitAwaiter awaiter;
    awaiter.kind = WaitAwaiter::Kind::Delay;
    awaiter.timeKind = kind;
    awaiter.seconds = seconds;
    awaiter.token = std::move(token);
    return awaiter;
}

WaitAwaiter Delay(double seconds, CancellationToken token) {
    return Delay(seconds, TimeKind::Game, std::move(token));
}

WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token) {
    WaitAwaiter awaiter;
    awaiter.kind = WaitAwaiter::Kind::Condition;
    awaiter.condition = std::move(condition);
    awaiter.token = std::move(token);
    return awaiter;
}

WaitAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token) {
    WaitAwaiter awaiter = WaitUntil(std::move(condition), std::move(token));
    awaiter.conditionWanted = false;
    return awaiter;
}

// --- Scheduler -------------------------------------------------------------------------------------------------

TaskScheduler::TaskScheduler(const Time& time) : _time(time) {}

TaskScheduler::~TaskScheduler() {
    DestroyAll();
    if (currentScheduler == this) currentScheduler = nullptr;
}

TaskScheduler* TaskScheduler::GetCurrent() {
    return currentScheduler;
}
void TaskScheduler::SetCurrent(TaskScheduler* scheduler) {
    currentScheduler = scheduler;
}

size_t TaskScheduler::GetWaitingCount() const {
    size_t count = 0;
    for (auto& entry : _waiting) count += entry.awaiter != nullptr;
    for (auto& entry : _fixedWaiting) count += entry.awaiter != nullptr;
    return count;
}

double TaskScheduler::GetNow(TimeKind kind) const {
    switch (kind) {
        case TimeKind::Game: return _time.GetTime();
        case TimeKind::Unscaled: return _time.GetUnscaledTime();
        case TimeKind::Real: return _time.GetRealtime();
    }
    return _time.GetTime();
}

void TaskScheduler::Enqueue(WaitAwaiter& awaiter, std::coroutine_handle<> handle) {
    if (_destroying) throw InvalidOperationError("A task waited while the application quits");
    if (awaiter.kind == WaitAwaiter::Kind::FixedStep) {
        awaiter.startPass = _fixedPass;
        _fixedWaiting.push_back({&awaiter, handle});
        return;
    }
    awaiter.startPass = _time.GetFrameCount();
    if (awaiter.kind == WaitAwaiter::Kind::Delay) awaiter.until = GetNow(awaiter.timeKind) + awaiter.seconds;
    _waiting.push_back({&awaiter, handle});
}

void TaskScheduler::Register(Detail::PromiseBase& promise) {
    promise._next = _first;
    if (_first) _first->_previous = &promise;
    _first = &promise;
    ++_liveCount;
}

void TaskScheduler::Unregister(Detail::PromiseBase& promise) {
    if (promise._previous) promise._previous->_next = promise._next;
    if (promise._next) promise._next->_previous = promise._previous;
    if (_first == &promise) _first = promise._next;
    promise._previous = promise._next = nullptr;
    --_liveCount;
}

void TaskScheduler::RunFrame() {
    Run(_waiting, false);
}

void TaskScheduler::RunFixedStep() {
    ++_fixedPass;
    Run(_fixedWaiting, true);
}

bool TaskScheduler::IsDue(WaitAwaiter& awaiter, bool fixed) {
    if (awaiter.token.IsCancellationRequested()) {
        awaiter.cancelled = true;
        return true;
    }
    // A wait never ends in the frame it began in, whichever phase of that frame began it.
    if (awaiter.startPass >= (fixed ? _fixedPass : _time.GetFrameCount())) return false;
    switch (awaiter.kind) {
        case WaitAwaiter::Kind::Frame:
        case WaitAwaiter::Kind::FixedStep: return true;
        case WaitAwaiter::Kind::Delay: return GetNow(awaiter.timeKind) >= awaiter.until;
        case WaitAwaiter::Kind::Condition: try { return awaiter.condition() == awaiter.conditionWanted;
            } catch (...) {
                awaiter.failure = std::current_exception();
                return true;
            }
    }
    return true;
}

void TaskScheduler::Run(std::vector<Entry>& entries, bool fixed) {
    // Waits that begin during this pass are appended and left for a later one.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry entry = entries[i];
        if (!entry.awaiter || !IsDue(*entry.awaiter, fixed)) continue;
        entries[i].awaiter = nullptr;
        entry.handle.resume();
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.awaiter == nullptr; });
}

void TaskScheduler::DestroyAll() {
    _destroying = true;
    _waiting.clear();
    _fixedWaiting.clear();
    // Pin every living task, let the unfinished ones stop running, then unpin: a coroutine is freed only by its own
    // last release, whatever order the frames that await each other are destroyed in.
    std::vector<Detail::PromiseBase*> living;
    for (auto* promise = _first; promise; promise = promise->_next) living.push_back(promise);
    for (auto* promise : living) promise->AddRef();
    for (auto* promise : living) {
        if (promise->_running) {
            promise->_running = false;
            promise->_keepAlive.reset();
            promise->Release();
        }
    }
    for (auto* promise : living) promise->Release();
    // A coroutine still held by a `Task` value outlives this scheduler: it never runs again and forgets it.
    while (_first) {
        Detail::PromiseBase* promise = _first;
        Unregister(*promise);
        promise->_scheduler = nullptr;
    }
    _destroying = false;
}

}  // namespace Engine
