#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeKey.h"

// One registration of a container: the class it builds (or the instance it was given), the types it can be resolved
// as, its roles and, once built, the instance. It is filled through a `BindingBuilder` where both the class and its
// interfaces are complete, so every conversion from the class to an interface is computed there, and the container
// itself only moves untyped pointers. The container owns its bindings; they live as long as it does.
namespace Engine {

class Object;
class IInitializable;
class ITickable;
class IDisposable;

namespace Detail {

struct Binding {
    // A type the binding can be resolved as, and how a pointer to the bound class becomes a pointer to it.
    struct Contract {
        TypeKey key;
        std::string_view typeName;
        void* (*cast)(void* instance);
    };
    // A new instance of the bound class, as `make` returns it.
    struct Made {
        std::shared_ptr<void> owner;
        void* instance = nullptr;
        Object* object = nullptr;  // the same instance when the class is an engine object
    };

    TypeKey key = nullptr;
    std::string_view typeName;
    std::vector<Contract> contracts;
    // Builds the instance; empty for a given instance and for a class that has no default constructor.
    std::function<Made()> make;
    IInitializable* (*initializable)(void* instance) = nullptr;
    ITickable* (*tickable)(void* instance) = nullptr;
    IDisposable* (*disposable)(void* instance) = nullptr;
    bool exposed = false;  // as anything, a role included
    bool eager = false;
    bool given = false;

    // While the container runs.
    void* instance = nullptr;
    std::shared_ptr<void> owner;  // empty for a given instance
    Object* object = nullptr;     // only for an instance the container owns
    bool building = false;
    std::string failure;  // why its injection failed; it is then never handed out

    [[nodiscard]] bool HasRole() const { return initializable || tickable || disposable; }
};

}  // namespace Detail
}  // namespace Engine
