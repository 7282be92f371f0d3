/*
 * Finds a shared object by scanning the list for its type key; `typeName` only words the error.
 */
#include "engine/ecs/EcsInjection.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

void* EcsInjection::GetShared(TypeKey type, std::string_view typeName) const {
    for (const SharedObject& shared : _shared) {
        // The first of duplicates wins.
        if (shared.type == type) return shared.object;
    }
    throw InvalidOperationError(
        fmt::format("EcsSystems::Inject: {} asks for a shared {}, but none was given", _systemName, typeName));
}

}  // namespace Engine
