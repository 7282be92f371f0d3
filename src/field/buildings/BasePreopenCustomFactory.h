#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "field/level/LevelObjectFactory.h"

// What the makers of opened buildings share. Each puts a copy of the loaded template where the conquered building
// stood: under the level object, at the given position, registered on every given cell without being moved, with
// the cards its opening hands out and its chest as its `RewardContent` (whose kind becomes `Chest`). The copy must
// carry, on its root, its building component, a `BuildingOpeningCard`, a `RewardContent` and whatever its maker
// fills besides; otherwise it is destroyed before it takes any cell, with a `ContentError` naming what it lacks, and
// the conquered building keeps its cells.
namespace Gameplay {

class BuildingOpeningCard;
class LevelCell;
class RewardContent;

class BasePreopenCustomFactory : public LevelObjectFactory {
protected:
    BasePreopenCustomFactory() = default;
    ~BasePreopenCustomFactory() = default;

    // A copy of `source` under the level object, and its `TBuilding`, once the copy is known to carry what an
    // opened building needs. It stands on no cell yet.
    template <class TBuilding>
    TBuilding& Make(const TemplatePtr& source, std::string_view name) {
        Engine::SceneObject& object = InstantiateUnderLevel(source);
        TBuilding& building = Require<TBuilding>(object, *source, name);
        RequireOpeningContent(object, *source);
        return building;
    }
    // Registers the copy on `cells`, puts it at `position` and gives it its cards and chest.
    void Place(Engine::SceneObject& object, const std::vector<LevelCell*>& cells, const glm::vec3& position,
               const std::vector<CardType>& openedCards, ChestType chest);

private:
    [[nodiscard]] Engine::SceneObject& InstantiateUnderLevel(const TemplatePtr& source) const;
    void RequireOpeningContent(Engine::SceneObject& object, const Engine::Template& source);

    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
