#pragma once

#include <type_traits>

#include "engine/di/BindingBuilder.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Installer.h"
#include "framework/sound/AudioSources.h"

// Binds the framework's services, each one shared instance, each behind its switch. The order is the services'
// order of initialization and matters: the event bus comes first, so that its table is filled before any service
// subscribes, and the persistent values come before the services that read them. It goes on the root container's
// object, before the game's installers.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

class BrennicSystemsInstaller final : public Engine::Installer {
public:
    static void DescribeFields(Engine::Fields<BrennicSystemsInstaller>& fields);

    void InstallBindings(Engine::Container& container) override;

    bool globalEventsSystem = true;
    bool resourcesSystem = true;
    bool rewardsSystem = true;
    bool soundSystem = true;
    bool progressSystem = true;
    // The scene's three sources, handed to the sound system when it is made.
    AudioSources audioSources;

private:
    // Resolvable as itself, with every container role it takes (initialization, ticks, disposal) wired.
    template <class T>
    static Engine::BindingBuilder<T> BindInterfacesAndSelf(Engine::Container& container) {
        Engine::BindingBuilder<T> binding = container.Bind<T>();
        binding.AsSelf();
        if constexpr (std::is_base_of_v<Engine::IInitializable, T>) binding.template As<Engine::IInitializable>();
        if constexpr (std::is_base_of_v<Engine::ITickable, T>) binding.template As<Engine::ITickable>();
        if constexpr (std::is_base_of_v<Engine::IDisposable, T>) binding.template As<Engine::IDisposable>();
        return binding;
    }
};

}  // namespace Brennic
