/*
 * Passes calls on to the shared tween and adds the rules that depend on how the tween is used.
 * Queries and `Kill` accept an empty handle, while the setters go through `GetTween`, which throws
 * for one. Delay and loops are refused here for a sequence's child, as the tween's own setters do
 * not check for a parent.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Errors.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

// A free coroutine, so that it owns its copy of the handle whatever becomes of the caller's.
Task<> WaitForEnd(TweenHandle tween) {
    // The lambda's copy keeps the tween's state alive while waiting, even if every other handle is
    // dropped. A sequence's child counts as ended at the end of its pass.
    co_await WaitWhile([tween] { return tween.IsPlaying(); });
}

}  // namespace

TweenHandle::TweenHandle(std::shared_ptr<Detail::Tween> tween) : _tween(std::move(tween)) {}

bool TweenHandle::IsPlaying() const {
    return _tween && _tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    return _tween && _tween->IsComplete();
}

float TweenHandle::GetDuration() const {
    return _tween ? static_cast<float>(_tween->GetDuration()) : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    Detail::Tween& tween = GetTween();
    if (tween.IsSequence()) throw InvalidOperationError("A sequence has no easing of its own; its tweens have");
    tween.SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    Detail::Tween& tween = GetTween();
    if (tween.HasParent()) throw InvalidOperationError("A tween's delay is fixed once it joined a sequence");
    tween.SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode) {
    Detail::Tween& tween = GetTween();
    if (tween.HasParent()) throw InvalidOperationError("A tween's loops are fixed once it joined a sequence");
    // The tween itself refuses 0, counts below -1 and a yoyo sequence; it throws before storing
    // anything, so a refused call leaves the old loops in place.
    tween.SetLoops(count, mode);
    return *this;
}

TweenHandle& TweenHandle::SetTimeKind(TimeKind kind) {
    // Read afresh at each step, so a change on a running tween applies from its next step and
    // leaves the time already played alone.
    GetTween().SetTimeKind(kind);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    GetTween().SetOnComplete(std::move(callback));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // Killing a tween that has completed or was killed before does nothing, so callers need not
    // ask first.
    if (_tween) _tween->Kill(complete);
}

Task<> TweenHandle::AwaitCompletion() const {
    return WaitForEnd(*this);
}

Detail::Tween& TweenHandle::GetTween() const {
    if (!_tween) throw InvalidOperationError("The tween handle is empty");
    return *_tween;
}

}  // namespace Engine
