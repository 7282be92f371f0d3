#pragma once

#include <span>
#include <string_view>

#include "engine/core/TypeKey.h"

// What `EcsSystems::Inject` hands to one system's fields: the world and the shared objects, each under the key of
// its own type. It lives only during the call; the objects belong to the caller, who keeps them alive while the
// systems run.
namespace Engine {

class EcsWorld;

class EcsInjection {
public:
    struct SharedObject {
        TypeKey type;
        std::string_view typeName;
        void* object;
    };

    EcsInjection(EcsWorld& world, std::span<const SharedObject> shared, std::string_view systemName)
        : _world(world), _shared(shared), _systemName(systemName) {}

    [[nodiscard]] EcsWorld& GetWorld() const { return _world; }
    // Throws InvalidOperationError, naming the type and the system, when no object of that type was given.
    [[nodiscard]] void* GetShared(TypeKey type, std::string_view typeName) const;

private:
    EcsWorld& _world;
    std::span<const SharedObject> _shared;
    std::string_view _systemName;
};

}  // namespace Engine
