#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tasks/Wait.h"

// Resumes waiting tasks from the frame loop and owns the list of every living task, so that quitting can destroy the
// suspended ones before the services they point to. One scheduler is current at a time (the application's); tasks
// started while none is current run until their first wait, which then fails.
namespace Engine {

class Time;
namespace Detail {
struct PromiseBase;
}

class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    [[nodiscard]] static TaskScheduler* GetCurrent();
    static void SetCurrent(TaskScheduler* scheduler);

    // The frame's task phase: resumes, in the order they began, the waits that were due when it started.
    void RunFrame();
    // A fixed step: resumes the tasks that wait for one.
    void RunFixedStep();
    // Destroys every unfinished task without resuming it. Their `Task` values see them as never finishing.
    void DestroyAll();

    [[nodiscard]] size_t GetLiveCount() const { return _liveCount; }
    [[nodiscard]] size_t GetWaitingCount() const;

    // Used by the awaiters and promises.
    void Enqueue(Detail::WaitAwaiter& awaiter, std::coroutine_handle<> handle);
    void Register(Detail::PromiseBase& promise);
    void Unregister(Detail::PromiseBase& promise);
    [[nodiscard]] double GetNow(TimeKind kind) const;

private:
    struct Entry {
        Detail::WaitAwaiter* awaiter;
        std::coroutine_handle<> handle;
    };

    void Run(std::vector<Entry>& entries, bool fixed);
    bool IsDue(Detail::WaitAwaiter& awaiter, bool fixed);

    const Time& _time;
    std::vector<Entry> _waiting;
    std::vector<Entry> _fixedWaiting;
    uint64_t _fixedPass = 1;
    Detail::PromiseBase* _first = nullptr;
    size_t _liveCount = 0;
    bool _destroying = false;
};

}  // namespace Engine
