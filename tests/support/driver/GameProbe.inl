#pragma once

#include "engine/di/Container.h"

namespace Testing {

template <class T>
T* GameProbe::Find() const {
    Engine::Container* container = FindGameContainer();
    if (!container) return nullptr;
    return container->TryResolve<T>();
}

}  // namespace Testing
