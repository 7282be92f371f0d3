#include "utilities/app/AppState.h"

namespace Utilities {

namespace {
// Clears the lock however the handlers end, so that a handler's failure does not silence every later pause.
class LockScope {
public:
    explicit LockScope(bool& lock) : _lock(lock) { _lock = true; }
    ~LockScope() { _lock = false; }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    bool& _lock;
};
}  // namespace

void AppState::Pause(bool pauseStatus) {
    if (_lock) return;
    LockScope scope(_lock);
    if (pauseStatus) {
        OnPause.Invoke();
    } else {
        OnResume.Invoke();
    }
}

}  // namespace Utilities
