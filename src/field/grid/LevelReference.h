#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Who holds the level being played: written by the level factory as soon as the level's template is made, read by
// the cells, the grid, the level's special objects, the spawners and the services of the game loop.
namespace Gameplay {

class Level;

class LevelReference final : public Engine::Object {
public:
    // The current level; null between its destruction and the next one's creation.
    [[nodiscard]] Level* GetValue() const { return _value.TryGet(); }
    void SetValue(Level* level) { _value = Engine::Ref<Level>(level); }

private:
    Engine::Ref<Level> _value;
};

}  // namespace Gameplay
