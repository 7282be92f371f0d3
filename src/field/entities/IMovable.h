#pragma once

#include "engine/core/Event.h"
#include "utilities/sides/SideType.h"

// A grid object the player can drag. While it is dragged it previews where a drop would take it: the cell of the
// first target it would attack from there and the side it would attack toward. `OnDrag` is raised when it starts
// being dragged (or steps aside for a swap), `OnDrop` with the attack side when it is placed on a cell.
namespace Gameplay {

class LevelCell;

class IMovable {
public:
    virtual ~IMovable() = default;

    [[nodiscard]] virtual LevelCell* GetTargetCombatCell() const = 0;
    virtual void SetTargetCombatCell(LevelCell* cell) = 0;
    [[nodiscard]] virtual Utilities::SideType GetTargetSideType() const = 0;
    [[nodiscard]] virtual Engine::Event<>& GetOnDrag() = 0;
    [[nodiscard]] virtual Engine::Event<Utilities::SideType>& GetOnDrop() = 0;

    virtual void Drag() = 0;
    virtual void Drop() = 0;
};

}  // namespace Gameplay
