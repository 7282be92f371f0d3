#pragma once

// The game's services as the driver reads them: resolved from the game scene's container, null until that scene
// runs. Reading changes nothing.
namespace Engine {
class Application;
class Container;
}  // namespace Engine

namespace Testing {

class GameProbe {
public:
    explicit GameProbe(Engine::Application& application) : _application(application) {}

    // The container of the game scene; null before it is created.
    [[nodiscard]] Engine::Container* FindGameContainer() const;

    // A service of the game scene; null before the scene runs or when nothing binds it.
    template <class T>
    [[nodiscard]] T* Find() const;

private:
    Engine::Application& _application;
};

}  // namespace Testing

#include "support/driver/GameProbe.inl"
