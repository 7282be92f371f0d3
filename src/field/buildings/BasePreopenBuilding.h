#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// What the opened buildings share: a conquered border, level exit or factory, waiting on the field until the player
// opens it. Opening hands out what the building's object carries: the cards its `BuildingOpeningCard` lists, then
// the chest its `RewardContent` names (a chest without settings grants nothing). Each step waits for the player to
// have seen the previous one: the cards' view and the chest's view each hold the next step back while they show.
// A building opens once: a request after it has opened does nothing and answers that it is open.
namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class BuildingOpeningCard;
class CardsController;
class ChestController;
class RewardContent;

class BasePreopenBuilding : public Engine::Component {
public:
    // Opens the cards, waits while their view shows, then grants the chest and waits while its view shows.
    Engine::Task<> OpenCardsAndGiveRewards();

    [[nodiscard]] bool IsOpened() const { return _opened; }

protected:
    BasePreopenBuilding() = default;

    // Marks the building open for good.
    void SetOpened() { _opened = true; }

    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<ChestController> _chestController;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;

private:
    bool _opened = false;
};

}  // namespace Gameplay
