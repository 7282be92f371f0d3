#pragma once

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsInjectedField.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/EcsWorld.h"

// A system's field for the pool of one component: `EcsPoolRef<Health> _health;`, then `_health->Get(unit)`.
// Filled by `EcsSystems::Inject`; valid while the world lives. Using it before then throws InvalidOperationError.
namespace Engine {

template <class T>
class EcsPoolRef final : public EcsInjectedField {
public:
    EcsPoolRef() = default;

    [[nodiscard]] EcsPool<T>& operator*() const { return Get(); }
    [[nodiscard]] EcsPool<T>* operator->() const { return &Get(); }

private:
    EcsPool<T>& Get() const {
        if (_pool == nullptr) {
            throw InvalidOperationError(
                fmt::format("EcsPoolRef<{}> was used before EcsSystems::Inject", GetTypeName<T>()));
        }
        return *_pool;
    }

    void InjectWorld(EcsWorld& world) override { _pool = &world.GetPool<T>(); }

    EcsPool<T>* _pool = nullptr;
};

}  // namespace Engine
