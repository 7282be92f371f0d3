#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/di/Binding.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

// What `Container::Bind<T>()` returns, to say in an installer how `T` is reached and when it is built:
//     container.Bind<GameplayController>().AsInterfaces<IInitializable, ITickable>().Eager();
//     container.Bind<GameStateController>().AsSelf().AsInterfaces<IInitializable>().Eager();
//     container.Bind<UnitPriceFormula>().As<IUnitPriceFormula>();
// A binding is resolvable only as what it was bound as: `AsSelf` for its class, `As`/`AsInterfaces` for interfaces.
// Exposing one of the roles `IInitializable`, `ITickable`, `IDisposable` wires the container's hook for it; the
// roles themselves are not resolvable. Lazy is the default: the instance is built on the first request.
// The builder is used within the installer's call and not kept.
namespace Engine {

namespace Detail {
template <class T>
Object* ObjectOf(T* instance) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return instance;
    } else {
        return nullptr;
    }
}
}  // namespace Detail

template <class T>
class BindingBuilder {
public:
    explicit BindingBuilder(Detail::Binding& binding) : _binding(binding) {}

    // Resolvable by its own class.
    BindingBuilder& AsSelf() {
        AddContract<T>();
        return *this;
    }

    // Resolvable by the interface `I`, which `T` implements.
    template <class I>
    BindingBuilder& As() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "As<I>() takes an interface of the class");
        if constexpr (std::is_same_v<I, IInitializable>) {
            _binding.initializable = [](void* instance) {
                return static_cast<IInitializable*>(static_cast<T*>(instance));
            };
        } else if constexpr (std::is_same_v<I, ITickable>) {
            _binding.tickable = [](void* instance) { return static_cast<ITickable*>(static_cast<T*>(instance)); };
        } else if constexpr (std::is_same_v<I, IDisposable>) {
            _binding.disposable = [](void* instance) { return static_cast<IDisposable*>(static_cast<T*>(instance)); };
        } else {
            AddContract<I>();
        }
        _binding.exposed = true;
        return *this;
    }

    // Resolvable by each of the interfaces listed.
    template <class... I>
    BindingBuilder& AsInterfaces() {
        static_assert(sizeof...(I) > 0, "AsInterfaces<I...>() lists the interfaces");
        (As<I>(), ...);
        return *this;
    }

    // Built when the container is created, in binding order, rather than on the first request.
    BindingBuilder& Eager() {
        if (_binding.given) throw InvalidOperationError(std::string(_binding.typeName).append(" is given, not built"));
        _binding.eager = true;
        return *this;
    }

    // Builds the instance with `method`, which returns a `std::unique_ptr` or `std::shared_ptr` to a `T` (or to a
    // class derived from it). A lazy binding's method runs whenever the first request comes, so what it captures must
    // live as long as the container. `Inject` fields of what it makes are filled as for any service.
    template <class F>
    BindingBuilder& FromMethod(F method) {
        if (_binding.given) throw InvalidOperationError(std::string(_binding.typeName).append(" is given, not built"));
        _binding.make = [method = std::move(method), name = _binding.typeName]() mutable {
            std::shared_ptr<T> made(method());
            if (!made)
                throw InvalidOperationError(std::string("The method that makes ").append(name).append(" made nothing"));
            T* instance = made.get();
            return Detail::Binding::Made{std::move(made), instance, Detail::ObjectOf(instance)};
        };
        return *this;
    }

private:
    template <class C>
    void AddContract() {
        _binding.contracts.push_back({GetTypeKey<C>(), GetTypeName<C>(), [](void* instance) -> void* {
                                          return static_cast<C*>(static_cast<T*>(instance));
                                      }});
        _binding.exposed = true;
    }

    Detail::Binding& _binding;
};

}  // namespace Engine
