#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

// The state of a sequence: a timeline of child tweens and callbacks, each at its start time, played together. The
// sequence alone steps its children, in the order of their start times (of equal ones, in the order they were
// added), so that a later tween on the same value wins. A pass renders each child up to its end once and runs each
// callback once; the next loop rewinds them. The timeline is fixed once the sequence has begun to play.
namespace Engine::Detail {

class SequenceTween final : public Tween {
public:
    [[nodiscard]] double GetDuration() const override { return _duration; }
    [[nodiscard]] bool IsSequence() const override { return true; }

    // Building
    // Where the tween added last starts, and so where a joined one starts too.
    [[nodiscard]] double GetLastStart() const { return _lastStart; }
    void Insert(double time, std::shared_ptr<Tween> tween);
    void InsertCallback(double time, std::function<void()> callback);
    void Append(std::shared_ptr<Tween> tween);
    void AppendInterval(double seconds);
    // Moves everything later by `seconds`, or by the tween's span to put it first.
    void PrependInterval(double seconds);
    void Prepend(std::shared_ptr<Tween> tween);
    [[nodiscard]] bool IsTimelineFixed() const { return IsScheduled() || HasBegun() || HasParent() || !IsPlaying(); }

    void Release() override;

protected:
    void RenderLoop(double time, bool backwards) override;
    void RestartLoop() override;
    [[nodiscard]] bool RendersEveryLoop() const override { return true; }
    void OnSettled() override;

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;  // or else a callback
        std::function<void()> callback;
        bool done = false;  // in this pass
    };

    void CheckBuilding() const;
    void CheckChild(const Tween* tween) const;
    // Among items that start together, after the others, or before them when `first`.
    void Add(Item item, bool first);

    std::vector<Item> _items;
    double _duration = 0;
    double _lastStart = 0;
};

}  // namespace Engine::Detail
