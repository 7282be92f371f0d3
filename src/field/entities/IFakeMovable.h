#pragma once

// A grid object that steps aside while another is dragged over it, so that a drop swaps the two: `FakeDrag` starts
// the step toward the drag's start cell, `FakeDrop` settles it once the dragged object lands on `endCell` (home again
// when that is not this object's own cell).
namespace Gameplay {

class LevelCell;

class IFakeMovable {
public:
    virtual ~IFakeMovable() = default;
    virtual void FakeDrag(LevelCell* startCell) = 0;
    virtual void FakeDrop(LevelCell* endCell) = 0;
};

}  // namespace Gameplay
