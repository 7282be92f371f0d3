#pragma once

#include <atomic>
#include <functional>
#include <thread>

// While one exists, SIGINT and SIGTERM ask the game to quit instead of ending the process, so that it saves and
// closes cleanly. A handler may do almost nothing, so it only raises a flag and wakes a watcher thread, which calls
// `onSignal` (when given): the host uses that to wake its loop when it sleeps in the event wait. One at a time; the
// previous handlers come back when it is destroyed.
namespace Engine {

class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal = nullptr);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    [[nodiscard]] bool IsRaised() const;

private:
    void Watch();

    std::function<void()> _onSignal;
    std::atomic<bool> _stopping = false;
    std::thread _watcher;
};

}  // namespace Engine
