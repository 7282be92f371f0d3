#pragma once

#include "engine/ecs/ComponentProviderBase.h"
#include "engine/ecs/EcsWorld.h"

// The provider of an entity component `T` (a plain value record or a tag) on a marked scene object:
//
//     class TierComponentProvider : public ComponentProvider<TierComponent> {
//         void OnInitialize(EcsWorld&, EcsEntity, TierComponent& tier) override { tier.entity = ...; }
//     };
//
// When the object's entity is created, the provider adds a default `T` to it and then calls `OnInitialize`, where a
// provider fills it from its own object; one that does not override the hook leaves the default value. The
// providers of an object run in the order of its components. An entity has at most one `T`: a second provider of
// the same type on the object fails and is logged as an error, as is any exception from the hook, and the object's
// other providers run all the same.
namespace Engine {

template <class T>
class ComponentProvider : public ComponentProviderBase {
protected:
    // `component` is the entity's `T`, just added with its default value. The reference stays valid until the hook
    // adds or removes a `T` of any entity (see `EcsPool`).
    virtual void OnInitialize(EcsWorld& world, EcsEntity entity, T& component) {
        (void)world;
        (void)entity;
        (void)component;
    }

private:
    void Provide(EcsWorld& world, EcsEntity entity) final {
        OnInitialize(world, entity, world.GetPool<T>().Add(entity));
    }
};

}  // namespace Engine
