#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "utilities/tables/ComponentTable.h"

// Dresses a unit in the model of its tier. When the unit is made it shows the model of the template's tier, and every
// tier change swaps in the model of the highest listed tier not above the new one. Swaps of one unit run one at a
// time in the order asked, each waiting (a frame at a time) for the one before; a swap that fails (a kind without
// models, a template that does not load) is logged and lets the next one run. The old model is destroyed before the
// new one is made, so a unit never wears two. Once the new model stands, the unit's entity takes its materials, so that
// a hit flashes the model the unit wears.
namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Engine {
class ConvertToEntity;
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class Entity;
class Unit;
class UnitTemplates;

class UnitModelUpdater final : public Engine::Component {
public:
    // The handler of the unit's tier changes: starts a swap without waiting for it.
    void UpdateModel(int tier);
    Engine::Task<> UpdateModelTask(int tier);

    // The model shown now; null before the first one.
    [[nodiscard]] Engine::SceneObject* GetCurrentModel() const { return _currentModel.TryGet(); }
    [[nodiscard]] bool IsInProcess() const { return _inProcess; }

protected:
    void OnCreated() override;

private:
    // The materials of the model now worn, for the unit's entity in the current world; nothing without one.
    void RebuildMaterials();

    Engine::Inject<UnitTemplates> _unitTemplates;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entityTable;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;

    Engine::Ref<Unit> _unit;
    Engine::Ref<Engine::SceneObject> _currentModel;
    Engine::Ref<Engine::ConvertToEntity> _converter;  // looked up on first use
    bool _inProcess = false;
};

}  // namespace Gameplay
