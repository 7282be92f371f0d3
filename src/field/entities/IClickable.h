#pragma once

// A grid object that does something when the player taps its cell (a spawner, a loot pick-up, a knocked-down unit).
namespace Gameplay {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void Click() = 0;
};

}  // namespace Gameplay
