/*
 * Turns a position on the tween's timeline into rendered loops and carries its status from Playing
 * to an end. `SeekTo` takes the start values once the delay is over, passes over the loops already
 * behind it, then renders the current loop or finishes. Virtual hooks, setters and callbacks may
 * kill this very tween, so the code asks `IsPlaying` again after each of them before it goes on.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace Engine::Detail {
namespace {
// Shared by all tweens and a count, not a flag, because calls nest: a callback that completes
// another tween raises it to 2, and it must not read 0 until the outer call has left too.
int runningCount = 0;
}

Tween::RunningScope::RunningScope() {
    ++runningCount;
}
Tween::RunningScope::~RunningScope() {
    --runningCount;
}

bool Tween::IsAnyRunning() {
    return runningCount > 0;
}

void Tween::SetDelay(double seconds) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ArgumentOutOfRangeError("A tween's delay must be 0 or more");
    _delay = seconds;
}

void Tween::SetLoops(int count, LoopMode mode) {
    if (count == 0 || count < -1)
        throw ArgumentOutOfRangeError("A tween plays once or more, or endlessly with -1 loops");
    if (mode == LoopMode::Yoyo && IsSequence())
        throw InvalidOperationError("A sequence loops by restarting: its callbacks cannot run backwards");
    _loops = count;
    _loopMode = mode;
}

void Tween::SetOwner(Object* owner) {
    _owner.Reset(owner);
    // Tells a tween that never had an owner, which plays on, from one whose owner is gone, which
    // `CheckOwner` kills.
    _hasOwner = owner != nullptr;
}

void Tween::SetOnComplete(std::function<void()> callback) {
    // A tween that ended keeps no callback: nothing would ever release it.
    if (_status == Status::Complete || _status == Status::Killed) return;
    _onComplete = std::move(callback);
}

double Tween::GetSpan() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 s and three loops of 2 s give 6.5 s.
    return _delay + GetDuration() * _loops;
}

// With a delay of 1, loops of 2 s and a count of 3, time 6 gives 5 active seconds: not finished (5
// < 6), target loop 2, rendered at 5 - 4 = 1 s.
void Tween::SeekTo(double time) {
    if (!IsPlaying()) return;
    RunningScope running;
    // Stored before the delay check, so that `Advance` adds up the steps spent waiting.
    _elapsed = time;
    if (!CheckOwner() || time < _delay) return;
    if (!_begun) {
        Begin();
        if (!IsPlaying()) return;
    }
    double active = time - _delay;
    double duration = GetDuration();
    bool finished = _loops >= 0 && active >= duration * _loops;
    if (!finished && duration <= 0) {
        // Endless loops of no length: one loop a step, or a step would never end.
        RenderLoop(0, IsBackwards(_loop));
        if (!IsPlaying()) return;
        ++_loop;
        RestartLoop();
        return;
    }
    int64_t target = finished ? _loops - 1 : static_cast<int64_t>(std::floor(active / duration));
    // Only the loop the time falls in matters to a value, so a long step jumps straight there and
    // the catch-up below has nothing to do.
    if (target > _loop && !RendersEveryLoop()) _loop = target;
    while (_loop < target) {
        RenderLoop(duration, IsBackwards(_loop));
        if (!IsPlaying()) return;
        ++_loop;
        RestartLoop();
    }
    if (finished) {
        // The end is drawn as the full length of the last loop; taken as the start of a following
        // one, a restarting value would snap back to its start.
        RenderLoop(duration, IsBackwards(_loop));
        if (IsPlaying()) Finish(!_hasParent);
        return;
    }
    RenderLoop(active - duration * static_cast<double>(_loop), IsBackwards(_loop));
}

void Tween::Rewind() {
    // Only a child that finished its pass comes back to life; Complete and Killed are final and
    // leave at the next check.
    if (_status == Status::PassDone) _status = Status::Playing;
    if (!IsPlaying()) return;
    _elapsed = 0;
    _loop = 0;
    RestartLoop();
}

void Tween::Kill(bool complete) {
    // Such a child has already rendered its end and run its callback for this pass, so only the
    // status changes.
    if (_status == Status::PassDone) {
        _status = complete ? Status::Complete : Status::Killed;
        OnSettled();
    }
    if (!IsPlaying()) return;
    if (!complete) {
        _status = Status::Killed;
        OnSettled();
        return;
    }
    // A setter or callback that completes its own tween again is already on its way to the end.
    if (_finishing) return;
    RunningScope running;
    if (!CheckOwner()) return;
    _finishing = true;
    try {
        if (!_begun) Begin();
        if (IsPlaying()) {
            // Endless loops end with the current one. A yoyo of 4 loops ends with loop 3, which
            // runs backwards, so completing it leaves the start value.
            int64_t last = _loops < 0 ? _loop : _loops - 1;
            if (last > _loop) _loop = last;
            RenderLoop(GetDuration(), IsBackwards(_loop));
        }
    } catch (...) {
        _finishing = false;
        // Ends the tween before the error travels on; otherwise it would stay Playing and be
        // stepped again.
        Kill(false);
        throw;
    }
    _finishing = false;
    if (IsPlaying()) Finish(true);
}

void Tween::Settle() {
    if (_status == Status::PassDone) _status = Status::Complete;
    if (_status == Status::Playing) _status = Status::Killed;
    OnSettled();
}

void Tween::Release() {
    _onComplete = nullptr;
}

bool Tween::CheckOwner() {
    if (!_hasOwner || _owner.IsAlive()) return true;
    _status = Status::Killed;
    OnSettled();
    return false;
}

void Tween::Begin() {
    // Set before the hook, so that a getter which completes its own tween does not begin it a
    // second time.
    _begun = true;
    OnBegin();
}

// The status changes before the callback runs, so the callback already sees the tween as ended.
void Tween::Finish(bool final) {
    _status = final ? Status::Complete : Status::PassDone;
    if (final) OnSettled();
    if (!_onComplete) return;
    // Run from a local, so that a callback which sets another completion does not replace the
    // function being executed.
    std::function<void()> callback = std::move(_onComplete);
    // A moved-from `std::function` has an unspecified value; the test after the call needs it to
    // be truly empty.
    _onComplete = nullptr;
    callback();
    // A sequence's child completes again in the next pass, unless the callback chose another completion.
    if (_status == Status::PassDone && !_onComplete) _onComplete = std::move(callback);
}

}  // namespace Engine::Detail
