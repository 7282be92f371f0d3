#pragma once

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// How much of an object is left, from 1 (whole, as it is made) down to 0. A write is clamped into that range and
// announced by `OnValueChanged` with the stored value; a write that is not a number changes nothing. A write that
// leaves 0 announces the object's end by `OnDispose`: a combat target is first given a `DeathMark`, after which it
// takes no more writes at all, so its end is announced once; an object of another kind announces it again at every
// later write of 0.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class DeathMark;
class Entity;

class Health final : public Utilities::CachedComponent<Health> {
public:
    static void DescribeFields(Engine::Fields<Health>& fields);

    [[nodiscard]] float GetCurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value);

    Engine::Event<float> OnValueChanged;
    Engine::Event<> OnDispose;

private:
    Engine::Inject<Utilities::ComponentTable<DeathMark>> _deathMarkTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;

    float _currentValue = 1.0f;
};

}  // namespace Gameplay
