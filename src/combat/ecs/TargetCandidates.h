#pragma once

#include <array>
#include <cstddef>

// The side neighbours of a unit's cell that it may attack, in the order it tries them: the lowest tier first, then
// the one with the least health left, and equals in the order they were added (up, right, down, left). A cell has
// four side neighbours, so the list lives in place and sorting it allocates nothing.
namespace Gameplay {

class LevelCell;

class TargetCandidates {
public:
    struct Candidate {
        LevelCell* cell = nullptr;
        int tier = 0;
        float progressLeft = 0;
    };
    static constexpr size_t Capacity = 4;

    void Add(LevelCell& cell, int tier, float progressLeft) {
        if (_count < Capacity) _candidates[_count++] = {&cell, tier, progressLeft};
    }
    // Stable: an insertion sort, which keeps equals where they were.
    void Sort() {
        for (size_t i = 1; i < _count; ++i) {
            Candidate moved = _candidates[i];
            size_t j = i;
            for (; j > 0 && Before(moved, _candidates[j - 1]); --j) _candidates[j] = _candidates[j - 1];
            _candidates[j] = moved;
        }
    }

    [[nodiscard]] const Candidate* begin() const { return _candidates.data(); }
    [[nodiscard]] const Candidate* end() const { return _candidates.data() + _count; }

private:
    [[nodiscard]] static bool Before(const Candidate& a, const Candidate& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.progressLeft < b.progressLeft;
    }

    std::array<Candidate, Capacity> _candidates{};
    size_t _count = 0;
};

}  // namespace Gameplay
