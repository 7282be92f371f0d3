#pragma once

#include <glm/vec2.hpp>

#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// One position of the level grid: a scene object with a collider on the cell layer that knows the one grid object
// standing on it, its (column, row) and the damage multiplier that amplifying units give it. Only `PlaceObject`
// changes the occupant. Emptying a cell leaves its former occupant's own cell reference as it was, which is how a
// dragged unit finds its way home.
namespace Engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Entity;
class LevelReference;
struct LayerMaskes;
struct LevelCellParams;
struct MovementAnimationSettings;

class LevelCell final : public Utilities::CachedComponent<LevelCell> {
public:
    static void DescribeFields(Engine::Fields<LevelCell>& fields);

    // Run by the cell factory: parents the cell under the level's grid parent, places it and keeps its coordinate.
    void Construct(const LevelCellParams& params);
    // Empties the cell, then registers the grid object standing over it, found by a ray up through the cell.
    void Initialize();

    // Puts `entity` on the cell, or empties it for null. With `placement` the object is parented under the cell
    // and moved onto it, at once with `instant` or else gliding there, any glide it was making stopped; without, it
    // stays where it is.
    void PlaceObject(Engine::SceneObject* entity, bool placement, bool instant);
    void ClearCell() { PlaceObject(nullptr, true, false); }

    // The occupant; null for an empty cell.
    [[nodiscard]] Entity* GetEntity() const { return _entity.TryGet(); }
    [[nodiscard]] Engine::SceneObject* GetEntityObject() const;
    // The occupant's kind; `None` for an empty cell.
    [[nodiscard]] ObjectType GetType() const;
    [[nodiscard]] glm::ivec2 GetCoordinate() const { return _coordinate; }

    [[nodiscard]] float GetAmplifiers() const { return _amplifiers; }
    void SetAmplifiers(float amplifiers) { _amplifiers = amplifiers; }

private:
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<MovementAnimationSettings> _movementAnimationSettings;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;

    Engine::Ref<Entity> _entity;
    glm::ivec2 _coordinate{0};
    float _amplifiers = 1.0f;
};

}  // namespace Gameplay
