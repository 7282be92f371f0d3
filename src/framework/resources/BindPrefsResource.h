#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "framework/resources/ResourcesSystem.h"

// Binds a persistent value in an installer as its own class and its container role, built when the container is
// created and initialized in binding order. It gets the registry of this container or a parent; without one the
// value does nothing (see PrefsResource::Initialize). `T` is constructed from a `ResourcesSystem*`.
//     void InstallBindings(Engine::Container& container) override { BindPrefsResource<Xp>(container); }
namespace Brennic {

template <class T>
void BindPrefsResource(Engine::Container& container) {
    container.Bind<T>()
        .FromMethod([&container] { return std::make_unique<T>(container.TryResolve<ResourcesSystem>()); })
        .AsSelf()
        .template AsInterfaces<Engine::IInitializable>()
        .Eager();
}

}  // namespace Brennic
