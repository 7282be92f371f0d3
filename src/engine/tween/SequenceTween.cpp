/*
 * Keeps tweens and callbacks sorted by start time and plays them by seeking each one the timeline
 * has reached. Building calls first check that the timeline may still change. During play, a done
 * mark keeps an item from running again in the same pass, until `RestartLoop` clears it.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"

namespace Engine::Detail {

// The checks come before any change, so a refused tween leaves the timeline as it was. A span of 1
// inserted at 1.5 into a length of 2 gives 2.5; at 0.5 the length stays 2.
void SequenceTween::Insert(double time, std::shared_ptr<Tween> tween) {
    CheckBuilding();
    if (!(time >= 0) || !std::isfinite(time)) throw ArgumentOutOfRangeError("A sequence's items start at 0 or later");
    CheckChild(tween.get());
    tween->MarkChild();
    _duration = std::max(_duration, time + tween->GetSpan());
    _lastStart = time;
    Add({time, std::move(tween), nullptr}, false);
}

// Leaves `_lastStart` alone, so a later join still lines up with the latest tween, not with this
// callback.
void SequenceTween::InsertCallback(double time, std::function<void()> callback) {
    CheckBuilding();
    if (!(time >= 0) || !std::isfinite(time)) throw ArgumentOutOfRangeError("A sequence's items start at 0 or later");
    _duration = std::max(_duration, time);
    Add({time, nullptr, std::move(callback)}, false);
}

void SequenceTween::Append(std::shared_ptr<Tween> tween) {
    Insert(_duration, std::move(tween));
}

void SequenceTween::AppendInterval(double seconds) {
    CheckBuilding();
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ArgumentOutOfRangeError("An interval lasts 0 s or more");
    _duration += seconds;
}

void SequenceTween::Prepend(std::shared_ptr<Tween> tween) {
    CheckBuilding();
    CheckChild(tween.get());
    // Comes before `MarkChild`, as a span that is not finite throws here. With a span of 2, items
    // at 0 and 1 move to 2 and 3.
    PrependInterval(tween->GetSpan());
    tween->MarkChild();
    _lastStart = 0;
    Add({0, std::move(tween), nullptr}, true);
}

void SequenceTween::PrependInterval(double seconds) {
    CheckBuilding();
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ArgumentOutOfRangeError("An interval lasts 0 s or more");
    for (Item& item : _items) item.start += seconds;
    _duration += seconds;
    _lastStart += seconds;
}

void SequenceTween::Release() {
    for (Item& item : _items) {
        if (item.tween) item.tween->Release();
    }
    _items.clear();
    Tween::Release();
}

void SequenceTween::RenderLoop(double time, bool) {
    for (Item& item : _items) {
        // Items are sorted by start.
        if (item.start > time) break;
        if (item.done) continue;
        if (item.callback) {
            // Set before the call, so that a callback that throws or leads back here does not run
            // twice in a pass.
            item.done = true;
            item.callback();
        } else {
            item.tween->SeekTo(time - item.start);
            if (!item.tween->IsPlaying()) item.done = true;
        }
        // A callback or a completion may have killed the sequence, or its owner may have gone meanwhile.
        if (!IsPlaying() || !CheckOwner()) return;
    }
}

void SequenceTween::RestartLoop() {
    for (Item& item : _items) {
        item.done = false;
        if (item.tween) item.tween->Rewind();
    }
}

void SequenceTween::OnSettled() {
    for (Item& item : _items) {
        if (item.tween) item.tween->Settle();
    }
}

void SequenceTween::CheckBuilding() const {
    // `RenderLoop` holds a reference into `_items` while callbacks run, which an insertion could
    // invalidate.
    if (IsTimelineFixed())
        throw InvalidOperationError("A sequence cannot change once it has begun to play or joined another");
}

void SequenceTween::CheckChild(const Tween* tween) const {
    if (!tween) throw InvalidOperationError("An empty tween handle cannot join a sequence");
    if (tween == this) throw InvalidOperationError("A sequence cannot contain itself");
    if (tween->HasParent()) throw InvalidOperationError("The tween is in a sequence already");
    if (tween->IsScheduled() || tween->HasBegun() || !tween->IsPlaying())
        throw InvalidOperationError("A tween that has begun to play cannot join a sequence");
    if (tween->GetLoops() < 0) throw InvalidOperationError("A sequence cannot hold a tween that loops endlessly");
}

// `RenderLoop` stops at the first item that starts later, so the order must hold. Among starts 0,
// 1, 1, 2 a new 1 goes just before the 2. `first` skips the search and needs a start no later than
// the others.
void SequenceTween::Add(Item item, bool first) {
    auto place = first ? _items.begin()
                       : std::upper_bound(_items.begin(), _items.end(), item.start,
                                          [](double start, const Item& other) { return start < other.start; });
    _items.insert(place, std::move(item));
}

}  // namespace Engine::Detail
