#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

// The state of one tween, shared by its handles and by whoever steps it: `Tweens` for a tween of its own, the
// sequence for one of its children. A tween's timeline is its delay, then its loops, each `GetDuration()` long;
// `SeekTo` moves it forwards along that line and renders what the time shows. A kind of tween says what a loop
// renders (a value on its way, a sequence's children) and what it does when it begins.
//
// Once it ends the state stays, so that handles can still ask, but `Release` lets go of the setters and callbacks
// and what they hold. Whoever releases waits until no tween code runs (`IsAnyRunning`), as the function being
// released may be the one running.
namespace Engine::Detail {

class Tween {
public:
    enum class Status : uint8_t {
        Playing,   // waiting for its delay or running
        PassDone,  // a sequence's child that reached its end in this pass of the sequence; it plays again next pass
        Complete,
        Killed,
    };

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    [[nodiscard]] bool IsPlaying() const { return _status == Status::Playing; }
    [[nodiscard]] bool IsComplete() const { return _status == Status::PassDone || _status == Status::Complete; }

    // Configuration
    [[nodiscard]] virtual double GetDuration() const = 0;  // of one loop
    [[nodiscard]] virtual bool IsSequence() const { return false; }
    [[nodiscard]] Ease GetEase() const { return _ease; }
    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(double seconds);
    [[nodiscard]] int GetLoops() const { return _loops; }
    void SetLoops(int count, LoopMode mode);
    [[nodiscard]] TimeKind GetTimeKind() const { return _timeKind; }
    void SetTimeKind(TimeKind kind) { _timeKind = kind; }
    // The tween stops, without rendering or completing, once `owner` is destroyed.
    void SetOwner(Object* owner);
    [[nodiscard]] bool IsOwnedBy(const Object* owner) const { return _hasOwner && _owner == owner; }
    void SetOnComplete(std::function<void()> callback);
    // The delay plus every loop; infinite for endless loops.
    [[nodiscard]] double GetSpan() const;

    // Who steps it
    [[nodiscard]] bool IsScheduled() const { return _scheduled; }
    void MarkScheduled() { _scheduled = true; }
    [[nodiscard]] bool HasParent() const { return _hasParent; }
    void MarkChild() { _hasParent = true; }
    [[nodiscard]] bool HasBegun() const { return _begun; }

    // Playing
    void Advance(double seconds) { SeekTo(_elapsed + seconds); }
    // Moves to `time` seconds after the start of the delay; forwards only, until `Rewind`.
    void SeekTo(double time);
    // Back to the start of the delay, for a sequence's next pass. The start values taken when it first began stay.
    void Rewind();
    // Ends now; `complete` puts the values at the end of the last loop and runs the completion. A sequence's child
    // between two passes just stays as it is and plays no more.
    void Kill(bool complete);
    // A parent's end: a child that finished this pass is now complete for good, one still playing is killed.
    void Settle();
    virtual void Release();

    // True while any tween code runs, i.e. while releasing could free a function that is running.
    [[nodiscard]] static bool IsAnyRunning();

protected:
    Tween() = default;

    // Takes the start values: the first time the delay is over, or when the tween is completed before that.
    virtual void OnBegin() {}
    // Renders `time` seconds into a loop; `backwards` for a yoyo's return.
    virtual void RenderLoop(double time, bool backwards) = 0;
    // Before a loop that follows another, and on `Rewind`: a sequence makes its children ready to play again.
    virtual void RestartLoop() {}
    // A sequence renders every loop that a step passes, for the callbacks on the way; a value needs only the last.
    [[nodiscard]] virtual bool RendersEveryLoop() const { return false; }
    // The tween ended for good: a sequence settles its children.
    virtual void OnSettled() {}

    // Stops without a word when the owner is gone; false then.
    bool CheckOwner();

    // Counts the tween code that runs, so that whoever releases can wait for it to end.
    struct RunningScope {
        RunningScope();
        ~RunningScope();
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;
    };

private:
    [[nodiscard]] bool IsBackwards(int64_t loop) const { return _loopMode == LoopMode::Yoyo && loop % 2 == 1; }
    void Begin();
    void Finish(bool final);

    std::function<void()> _onComplete;
    Ref<Object> _owner;
    double _elapsed = 0;
    double _delay = 0;
    int64_t _loop = 0;
    int _loops = 1;
    LoopMode _loopMode = LoopMode::Restart;
    TimeKind _timeKind = TimeKind::Game;
    Ease _ease = Ease::OutQuad;
    Status _status = Status::Playing;
    bool _hasOwner = false;
    bool _begun = false;
    bool _scheduled = false;
    bool _hasParent = false;
    bool _finishing = false;
};

}  // namespace Engine::Detail
