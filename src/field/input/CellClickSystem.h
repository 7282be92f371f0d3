#pragma once

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// Passes a click on a cell to the object standing on it. An empty cell, or an occupant that does not answer taps,
// takes the click silently.
namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class IClickable;
class InputSystem;
class LevelGrid;

class CellClickSystem final : public Engine::Object, public Engine::IInitializable {
public:
    void Initialize() override;
    // Clicks the occupant of the cell pressed last.
    void Click();

private:
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<IClickable>> _clickableTable;
};

}  // namespace Gameplay
