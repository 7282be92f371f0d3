#pragma once

#include <memory>

#include "engine/ecs/EcsEntity.h"
#include "engine/scene/Component.h"

// Marks a scene object that is mirrored by an entity of the level's world. `EcsConversion` owns the current world;
// the marker converts its object into it, once per world, at the first of these moments at which the object is
// active and the marker enabled:
// - when `EcsConversion::ConvertScene` sets the world, for an object already in a loaded scene;
// - when the marker starts: after whoever made the object has placed and filled it, so that the providers read the
//   object as it will be played (creation is too early: the factory has not filled it yet, and components added
//   after the marker are not there);
// - when its object becomes active again, for a marker that started while there was no world or while it was
//   inactive, or that was converted into a world that is gone.
// An object that is inactive, or whose destruction is already queued, is not converted. Converting creates the
// entity and calls every `ComponentProvider` on the object, in component order.
//
// The entity belongs to the world, not to the marker. Deactivating the object leaves it in place, and so does
// destroying the object: the engine does not delete entities. The game removes the entities of destroyed objects in
// its own systems, from the scene object an entity records. Once the conversion forgets the world (a new world, or
// `ClearWorld` when the level's world is destroyed) the marker is no longer converted and never touches that world
// again; an object that outlives its level is converted into the next world.
namespace Engine {

class EcsWorld;

template <class T>
class Fields;

class ConvertToEntity final : public Component {
public:
    // In content: {"type": "ConvertToEntity"}; it has no fields.
    static void DescribeFields(Fields<ConvertToEntity>& fields);

    // After the components of its object, so that the object's other components have started before they are read.
    static constexpr int ExecutionOrder = 100000;

    // True while the marker's entity lives in the conversion's current world (the entity itself may have been
    // deleted since).
    [[nodiscard]] bool IsConverted() const;
    // The entity, or the never-alive default handle when the marker is not converted.
    [[nodiscard]] EcsEntity GetEntity() const;
    // The world of the entity; null when the marker is not converted.
    [[nodiscard]] EcsWorld* GetWorld() const;
    // How game code reaches the object's entity: false when the marker is not converted or its entity was deleted.
    [[nodiscard]] bool TryGetEntity(EcsEntity& entity) const;

protected:
    void OnActivated() override;
    void OnStarted() override;

private:
    friend class EcsConversion;

    void RequestConversion();

    // Shares the life of the conversion's hold on the world, so it expires once the conversion forgets that world.
    std::weak_ptr<EcsWorld> _world;
    EcsEntity _entity;
};

}  // namespace Engine
