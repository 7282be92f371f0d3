#include "engine/ecs/EcsConversion.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ecs/ComponentProviderBase.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Destruction takes effect at the end of the frame; an object on its way out must not leave an entity behind.
bool IsBeingDestroyed(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->GetParent()) {
        if (current->IsDestroyQueued() || current->IsDestroyed()) return true;
    }
    return false;
}

}  // namespace

void EcsConversion::ConvertScene(EcsWorld& world) {
    if (world.IsDestroyed()) throw InvalidOperationError("EcsConversion::ConvertScene: the world was destroyed");
    if (_world.get() != &world) _world = std::shared_ptr<EcsWorld>(std::make_shared<char>(), &world);

    std::vector<ConvertToEntity*> found;
    Application::Get().GetScenes().FindComponents(found);
    // Providers may add and remove objects; the markers found stay in memory until they are done with.
    std::vector<std::shared_ptr<ConvertToEntity>> markers;
    markers.reserve(found.size());
    for (ConvertToEntity* marker : found) {
        markers.push_back(std::static_pointer_cast<ConvertToEntity>(marker->shared_from_this()));
    }
    for (const auto& marker : markers) TryConvert(*marker);
}

EcsWorld* EcsConversion::GetWorld() const {
    return _world && !_world->IsDestroyed() ? _world.get() : nullptr;
}

void EcsConversion::TryConvert(ConvertToEntity& marker) {
    EcsWorld* world = GetWorld();
    if (!world || marker.IsDestroyed() || !marker.IsActiveAndEnabled() || marker.IsConverted()) return;
    // Held, since a provider may destroy the object at once.
    const auto kept = std::static_pointer_cast<SceneObject>(marker.GetObject().shared_from_this());
    const SceneObject& object = *kept;
    if (IsBeingDestroyed(object)) return;

    const EcsEntity entity = world->NewEntity();
    marker._world = _world;
    marker._entity = entity;

    const std::vector<std::shared_ptr<Component>> components(object.GetAllComponents().begin(),
                                                             object.GetAllComponents().end());
    for (const auto& component : components) {
        // A provider that ends or replaces the world ends the conversion with it.
        if (GetWorld() != world) return;
        auto* provider = dynamic_cast<ComponentProviderBase*>(component.get());
        if (!provider || provider->IsDestroyed()) continue;
        try {
            provider->Provide(*world, entity);
        } catch (const std::exception& error) {
            Log::Error("{} on '{}' cannot fill its entity: {}", provider->GetTypeName(), object.GetName(),
                       error.what());
        }
    }
}

}  // namespace Engine
