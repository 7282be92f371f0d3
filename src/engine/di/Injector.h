#pragma once

#include <span>
#include <string_view>

#include "engine/di/Inject.h"

// What can fill `Inject` fields: a container, or a container and its parents.
namespace Engine {

class Injector {
public:
    virtual ~Injector() = default;
    // Fills every request or throws `InvalidOperationError` naming the first missing type and `requester`.
    virtual void Resolve(std::span<const InjectRequest> requests, std::string_view requester) = 0;
};

}  // namespace Engine
