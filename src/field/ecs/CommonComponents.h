#pragma once

#include "engine/core/Ref.h"
#include "utilities/sides/SideType.h"

// The entity components shared by movement and combat. The records that read through to a scene component keep a
// reference to it, so the entity world and the scene never disagree about a tier or a cell. The tags and the
// one-run events carry nothing; `DragEvent` and `DropEvent` are deleted at the end of each run of the systems.
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class Entity;
class IMovable;
class LevelCell;

struct SceneObjectComponent {
    Engine::Ref<Engine::SceneObject> Value;
};

struct LevelCellComponent {
    Engine::Ref<Gameplay::Entity> Entity;

    [[nodiscard]] LevelCell* GetValue() const;
    void SetValue(LevelCell* cell) const;
};

struct TierComponent {
    Engine::Ref<Gameplay::Entity> Entity;

    [[nodiscard]] int GetValue() const;
    void SetValue(int tier) const;
};

struct MovableComponent {
    Engine::Ref<IMovable> Movable;
};

struct TierChangeSubscribedTag {};
// The object is being moved; from the drag until the drop.
struct MovingEvent {};
// A drag started in this run.
struct DragEvent {};
// The object was dropped in this run, toward this side of its target.
struct DropEvent {
    Utilities::SideType SideType = Utilities::SideType::Center;
};
// The tier changed; consumed by the combat systems.
struct TierChangeEvent {};

}  // namespace Gameplay
