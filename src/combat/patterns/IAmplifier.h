#pragma once

#include <vector>

// A unit that raises the damage dealt from the cells around it (the supporter). It is listed in
// `ComponentTable<IAmplifier>` by its object while it exists.
namespace Gameplay {

class LevelCell;

class IAmplifier {
public:
    virtual ~IAmplifier() = default;

    // What it adds to the damage multiplier of each cell around it, for its current tier.
    [[nodiscard]] virtual float GetIncrease() const = 0;
    // The up to eight cells around `centerCell`, clockwise from the one above.
    [[nodiscard]] virtual std::vector<LevelCell*> GetCellsForAmplifier(LevelCell& centerCell) = 0;
    // `GetCellsForAmplifier` into a list the caller keeps, emptied first: the amplifiers are rebuilt every frame.
    virtual void CollectCellsForAmplifier(LevelCell& centerCell, std::vector<LevelCell*>& cells) {
        cells = GetCellsForAmplifier(centerCell);
    }
};

}  // namespace Gameplay
