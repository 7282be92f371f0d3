/*
 * Builds an object's widget set in a task started at creation. The task suspends while the
 * template loads, then looks up the entity and passes both to the factory, so the set can appear
 * some time after the object.
 */
#include "ui/world/EntityLayerBridge.h"

#include <memory>

#include "data/content/UiLayerBridges.h"
#include "engine/content/Fields.h"
#include "engine/di/Factory.h"
#include "field/entities/Entity.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/UiLayerBridgeParams.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void EntityLayerBridge::DescribeFields(Engine::Fields<EntityLayerBridge>& fields) {
    fields.Add("_type", &EntityLayerBridge::_type);
}

void EntityLayerBridge::OnCreated() {
    if (_type == UiLayerBridgeType::None) return;
    (void)CreateUiLayerBridgeTask();
}

Engine::Task<> EntityLayerBridge::CreateUiLayerBridgeTask() {
    std::shared_ptr<const Engine::Template> widgets =
        co_await _assetLoader->GetTemplate(_uiLayerBridges->GetTemplate(_type));
    // Whatever stops the set here leaves the object without widgets, as it would be without a row for its kind.
    try {
        // The object may have been destroyed during the load, so this is checked before GetObject
        // is used below.
        if (IsDestroyed() || !widgets) co_return;
        Engine::Ref<Entity> entity = _entitiesTable->Get(&GetObject());
        if (!entity) co_return;
        _uiLayerBridge = _uiLayerBridgeFactory->Create(UiLayerBridgeParams{widgets, entity});
    } catch (...) {
        // An empty reference makes a failed creation look the same to GetUiLayerBridge as a set
        // not yet made.
        _uiLayerBridge = {};
    }
}

}  // namespace Gameplay
