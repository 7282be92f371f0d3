#pragma once

#include "data/enums/PlayKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "utilities/tables/CachedComponent.h"

// On a grid object's template: asks for the object's widget set of the kind the template names, once, when the
// object is created. The set's template is loaded through the asset loader (once per template, shared) and made by
// the widget-set factory for the object's `Entity`. A kind of `None` asks for nothing; a kind without a row, an
// object without an `Entity` or a set that cannot be made leave the object without widgets and are not reported. A
// template file that cannot be read is a content error and is logged.
namespace Engine {
template <class T>
class Fields;
template <class TProduct, class TParams>
class Factory;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class UiLayerBridge;
class UiLayerBridges;
struct UiLayerBridgeParams;

class EntityLayerBridge final : public Utilities::CachedComponent<EntityLayerBridge> {
public:
    // In content: {"type": "EntityLayerBridge", "_type": "Unit"}
    static void DescribeFields(Engine::Fields<EntityLayerBridge>& fields);

    [[nodiscard]] UiLayerBridgeType GetType() const { return _type; }
    // The object's widget set; null until it is made, and for good when it could not be.
    [[nodiscard]] UiLayerBridge* GetUiLayerBridge() const { return _uiLayerBridge.TryGet(); }

protected:
    void OnCreated() override;

private:
    Engine::Task<> CreateUiLayerBridgeTask();

    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<UiLayerBridges> _uiLayerBridges;
    Engine::Inject<Engine::Factory<UiLayerBridge, UiLayerBridgeParams>> _uiLayerBridgeFactory;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;

    UiLayerBridgeType _type = UiLayerBridgeType::None;
    Engine::Ref<UiLayerBridge> _uiLayerBridge;
};

}  // namespace Gameplay
