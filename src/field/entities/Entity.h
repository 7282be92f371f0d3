#pragma once

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// What every object standing on a grid cell carries: its kind (set on the template), its tier and the cell it stands
// on. The cell is written by `LevelCell::PlaceObject`; when no cell was written, or the written one is gone, reading
// it casts a ray up from two units below the object onto the cell layer and keeps what it finds, so an object put
// down by the level content finds its cell by itself. Every write of the tier raises `OnTierChanged`, also an equal
// one. When the object is destroyed the entity leaves its table, then raises `OnDispose`.
namespace Engine {
class ConvertToEntity;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class ISaveable;
class LevelCell;
struct LayerMaskes;

class Entity final : public Utilities::CachedComponent<Entity> {
public:
    // In content: {"type": "Entity", "_type": "Unit", "_tier": 1}
    static void DescribeFields(Engine::Fields<Entity>& fields);

    [[nodiscard]] ObjectType GetType() const { return _type; }
    [[nodiscard]] int GetTier() const { return _tier; }
    void SetTier(int tier);

    // The cell this object stands on; null when it stands over none.
    [[nodiscard]] LevelCell* GetLevelCell();
    void SetLevelCell(LevelCell* cell);

    // The object's entity-conversion marker; null when it has none.
    [[nodiscard]] Engine::ConvertToEntity* GetEcsEntity() const { return _ecsEntity.TryGet(); }
    // The object's save-record creator; null when it has none.
    [[nodiscard]] ISaveable* GetSaveDataCreator() const { return _saveDataCreator.TryGet(); }

    Engine::Event<> OnDispose;
    Engine::Event<int> OnTierChanged;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<Utilities::ComponentTable<LevelCell>> _levelCellTable;

    ObjectType _type = ObjectType::None;
    int _tier = 1;
    Engine::Ref<LevelCell> _levelCell;
    Engine::Ref<Engine::ConvertToEntity> _ecsEntity;
    Engine::Ref<ISaveable> _saveDataCreator;
};

}  // namespace Gameplay
