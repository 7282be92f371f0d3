#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "utilities/tables/ComponentTable.h"

// The point under the head office from which new spawners and units look for a free cell. It registers with its level
// when it first becomes active, and finds the cell under itself for the grid when asked.
namespace Gameplay {

class LevelCell;
class LevelGrid;
class LevelReference;
struct LayerMaskes;

class SpawnPoint final : public Engine::Component {
public:
    // Casts a ray up from two units below onto the cell layer; the cell hit becomes the grid's spawn cell. A miss
    // leaves the spawn cell as it was.
    void UpdateCellReference();

protected:
    void OnCreated() override;

private:
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<LevelCell>> _levelCellTable;
};

}  // namespace Gameplay
