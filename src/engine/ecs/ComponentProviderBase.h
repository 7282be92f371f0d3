#pragma once

#include "engine/ecs/EcsEntity.h"
#include "engine/scene/Component.h"

// A scene component that puts one component on its object's entity when the object is converted (see
// `ConvertToEntity`). This untyped base is what the conversion looks for on the object; a provider itself derives
// from `ComponentProvider<T>`, which says what it adds and how it fills it.
namespace Engine {

class EcsWorld;

class ComponentProviderBase : public Component {
protected:
    ComponentProviderBase() = default;

private:
    friend class EcsConversion;

    // Adds the provider's component to the new entity of its object and fills it.
    virtual void Provide(EcsWorld& world, EcsEntity entity) = 0;
};

}  // namespace Engine
