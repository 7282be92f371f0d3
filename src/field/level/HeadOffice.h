#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "utilities/tables/ComponentTable.h"

// The player's base. It registers with its level when it starts, which is after the level it stands on has become the
// current one. It moves when a border opens (it takes the border's row and the row above) and when a restore puts it
// back where a saved game had it; the spawn point and the spawners under it move along and are re-seated on the new
// cells.
namespace Gameplay {

class LevelCell;
class LevelGrid;
class LevelReference;
struct LayerMaskes;

class HeadOffice final : public Engine::Component {
public:
    // Registers on the given cells and the row above them, moves to `position`, then re-seats what it carries.
    void Transfer(const std::vector<LevelCell*>& borderLevelCells, const glm::vec3& position);
    // Moves to a saved position: clears the five cells centred under it and transfers there. A position over no cell
    // moves nothing.
    void AutoTransfer(const glm::vec3& position);

protected:
    void OnStarted() override;

private:
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<Utilities::ComponentTable<LevelCell>> _levelCellTable;
};

}  // namespace Gameplay
