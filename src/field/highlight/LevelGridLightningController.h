#pragma once

#include <vector>

#include "data/enums/PlayKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/ComponentTable.h"

// Frames cells while the player drags (where the unit would land, what it would attack and from which side, which
// cells hold a merge partner, which an amplifier would boost) and clears them again. A cell coloured twice before a
// `Clear` shows the last kind. The frames are the cells' own highlight views, reached through their widget sets; a
// cell whose widget set does not exist yet is skipped.
namespace Gameplay {

class EntityLayerBridge;
class LevelCell;
class LevelCellLightning;

class LevelGridLightningController final : public Engine::Object {
public:
    void Movement(LevelCell& cell);
    void Merge(const std::vector<LevelCell*>& cells);
    // Frames `centerCell` as the move and `targetCells` as attacked; with `needShowArrow` the centre shows the arrow
    // of `sideType`.
    void Attack(LevelCell& centerCell, const std::vector<LevelCell*>& targetCells, Utilities::SideType sideType,
                bool needShowArrow);
    void Amplifier(const std::vector<LevelCell*>& cells);
    void Clear();

private:
    void Colour(const std::vector<LevelCell*>& cells, LevelCellLightningType type);
    [[nodiscard]] LevelCellLightning* FindView(LevelCell& cell);

    Engine::Inject<Utilities::ComponentTable<LevelCellLightning>> _levelCellLightningTable;
    Engine::Inject<Utilities::ComponentTable<EntityLayerBridge>> _entityLayerBridgeTable;

    std::vector<Engine::Ref<LevelCellLightning>> _cells;
};

}  // namespace Gameplay
