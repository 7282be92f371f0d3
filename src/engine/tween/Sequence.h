#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

// A timeline of tweens and callbacks that plays as one tween: `Tweens::CreateSequence().Append(move).Join(fade)`.
// The sequence steps its children itself (they are no longer stepped on their own), in the order of their start
// times, so that of two tweens on one value the later wins. It has a delay, loops (restarting only), a completion
// and `Kill` like any tween: killing it kills the children that have not completed, and a child that is killed
// alone just drops out. A tween joins while fresh (made since the tweens last stepped, in no other sequence) and
// finite. The timeline is fixed once the sequence begins to play. A callback runs in each pass, when the timeline
// reaches it.
namespace Engine {

namespace Detail {
class SequenceTween;
}

class Sequence final : public TweenHandle {
public:
    Sequence() = default;

    // Starts the tween at the end of the timeline so far.
    Sequence& Append(const TweenHandle& tween);
    // Starts the tween together with the tween added last (at 0 when there is none).
    Sequence& Join(const TweenHandle& tween);
    // Starts the tween at `time` seconds, wherever the others are.
    Sequence& Insert(float time, const TweenHandle& tween);
    // Starts the tween at 0 and moves everything else later by its length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class Tweens;

    explicit Sequence(std::shared_ptr<Detail::SequenceTween> sequence);
    [[nodiscard]] Detail::SequenceTween& GetSequence() const;
};

}  // namespace Engine
