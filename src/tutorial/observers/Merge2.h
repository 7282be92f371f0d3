#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// The merge: when a unit appears and two brawlers stand on the grid, the two nearest the bottom are tagged
// "UnitMerged1" and "UnitMerged2" and the lesson shows the hand gliding from one to the other. The second-fighter
// lesson is given up then.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class LevelGrid;
class Unit;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class Merge1;

class Merge2 final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "Merge2"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Inject<Merge1> _merge1;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
};

}  // namespace Gameplay::Tutorial
