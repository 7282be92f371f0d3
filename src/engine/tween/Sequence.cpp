/*
 * Chainable front for building a timeline: each call goes to the shared `SequenceTween`, which
 * checks it and keeps the items, and returns this handle. The order of calls matters, since
 * appending and joining place an item by what was added before.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Errors.h"
#include "engine/tween/SequenceTween.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<Detail::SequenceTween> sequence) : TweenHandle(std::move(sequence)) {}

Sequence& Sequence::Append(const TweenHandle& tween) {
    GetSequence().Append(tween._tween);
    return *this;
}

// Follows the latest tween, not the end of the timeline: after a 1 s tween appended at 0 and an
// interval of 2 s, a joined tween still starts at 0.
Sequence& Sequence::Join(const TweenHandle& tween) {
    Detail::SequenceTween& sequence = GetSequence();
    sequence.Insert(sequence.GetLastStart(), tween._tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    GetSequence().Insert(time, tween._tween);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    GetSequence().Prepend(tween._tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    GetSequence().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    GetSequence().PrependInterval(seconds);
    return *this;
}

// The callback takes no time, so a tween appended next starts at the same moment, but is stepped
// after it.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Detail::SequenceTween& sequence = GetSequence();
    sequence.InsertCallback(sequence.GetDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    GetSequence().InsertCallback(time, std::move(callback));
    return *this;
}

Detail::SequenceTween& Sequence::GetSequence() const {
    // Only `Tweens::CreateSequence` fills a sequence handle, always with a sequence.
    return static_cast<Detail::SequenceTween&>(GetTween());
}

}  // namespace Engine
