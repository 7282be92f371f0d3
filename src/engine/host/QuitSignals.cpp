/*
 * Turns SIGINT and SIGTERM into a flag that can be polled and an optional callback run on an
 * ordinary thread. The handler sees only file-level state, so the flag and the semaphore live
 * there and `installed` admits one owner at a time. Teardown runs in the reverse order of setup.
 */
#include "engine/host/QuitSignals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <semaphore.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr std::array<int, 2> QuitSignalNumbers{SIGINT, SIGTERM};

std::atomic<bool> installed = false;
std::atomic<bool> raised = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");
// Posting a semaphore is one of the few things a signal handler may do.
sem_t wakeWatcher;
std::array<struct sigaction, QuitSignalNumbers.size()> previousActions;

extern "C" void HandleQuitSignal(int) {
    // The interrupted code may be about to read errno, which a failing `sem_post` would overwrite.
    int savedErrno = errno;
    raised = true;
    sem_post(&wakeWatcher);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : _onSignal(std::move(onSignal)) {
    if (installed.exchange(true)) throw InvalidOperationError("The quit signals are handled already");
    raised = false;
    // The semaphore must exist before the watcher waits on it and before a handler can post to it.
    sem_init(&wakeWatcher, 0, 0);
    if (_onSignal) _watcher = std::thread([this] { Watch(); });

    struct sigaction action{};
    action.sa_handler = HandleQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking call in the loop returns early instead of sleeping on.
    action.sa_flags = 0;
    for (size_t i = 0; i < QuitSignalNumbers.size(); ++i) sigaction(QuitSignalNumbers[i], &action, &previousActions[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < QuitSignalNumbers.size(); ++i) sigaction(QuitSignalNumbers[i], &previousActions[i], nullptr);
    if (_watcher.joinable()) {
        // Set before the post, so that the woken watcher returns instead of calling `_onSignal`.
        _stopping = true;
        sem_post(&wakeWatcher);
        _watcher.join();
    }
    sem_destroy(&wakeWatcher);
    installed = false;
}

bool QuitSignals::IsRaised() const {
    return raised;
}

void QuitSignals::Watch() {
    while (true) {
        // A signal delivered to this thread can interrupt the wait; that alone is not a wake-up.
        while (sem_wait(&wakeWatcher) != 0 && errno == EINTR) {
        }
        if (_stopping) return;
        _onSignal();
    }
}

}  // namespace Engine
