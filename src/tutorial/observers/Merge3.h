#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// The merged fighter: after a merge that made a tier-2 unit, that unit is tagged "UnitFight" and the nearest
// reachable living enemy "EnemyFight2", and the lesson shows the hand gliding from one to the other.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class DeathMark;
class Entity;
struct InputSettings;
class LevelGrid;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class Merge3 final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "Merge3"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<DeathMark>> _deathMarkTable;
    Engine::Inject<InputSettings> _inputSettings;
};

}  // namespace Gameplay::Tutorial
