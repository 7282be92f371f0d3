#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/ComponentProvider.h"
#include "field/ecs/CommonComponents.h"

// Gives a draggable object's entity its `MovableComponent`: the object's own `IMovable`, or an empty reference for an
// object that has none.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class MovableComponentProvider final : public Engine::ComponentProvider<MovableComponent> {
public:
    // In content: {"type": "MovableComponentProvider"}
    static void DescribeFields(Engine::Fields<MovableComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, MovableComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<IMovable>> _movableTable;
};

}  // namespace Gameplay
