#pragma once

#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsInjectedField.h"
#include "engine/ecs/EcsInjection.h"

// A system's field for an object it shares with the rest of the game: `EcsShared<LevelGrid> _grid;`, then
// `_grid->CellAt(...)`. A forward declaration of the type is enough here. `EcsSystems::Inject` fills it with the
// object of exactly that type (const aside) from its list, and fails naming the type when there is none. The object
// belongs to whoever passed it. Using the field before `Inject` throws InvalidOperationError.
namespace Engine {

template <class T>
class EcsShared final : public EcsInjectedField {
public:
    EcsShared() = default;

    [[nodiscard]] T& operator*() const { return *Get(); }
    [[nodiscard]] T* operator->() const { return Get(); }

private:
    T* Get() const {
        if (_object == nullptr) {
            throw InvalidOperationError(
                fmt::format("EcsShared<{}> was used before EcsSystems::Inject", GetTypeName<T>()));
        }
        return _object;
    }

    void InjectShared(const EcsInjection& injection) override {
        using Object = std::remove_cv_t<T>;
        _object = static_cast<T*>(injection.GetShared(GetTypeKey<Object>(), GetTypeName<Object>()));
    }

    T* _object = nullptr;
};

}  // namespace Engine
