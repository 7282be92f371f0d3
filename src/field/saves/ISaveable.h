#pragma once

#include "data/saves/SaveDataKeeper.h"

// A grid object's own account of itself for the level's restore point: what kind of object stands on its cell and
// the record that kind is rebuilt from. One component a grid object implements it; the object's `Entity` finds it
// when the object is created.
namespace Gameplay {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // Throws when the object lacks what its kind's record is read from.
    [[nodiscard]] virtual SaveDataKeeper GetSaveData() = 0;
};

}  // namespace Gameplay
