#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Factory.h"
#include "engine/di/Injector.h"
#include "engine/scene/Component.h"

// Builds the services of a scene and fills their `Inject` fields, and those of the scene's components. A container
// is a component that runs before the game's own ones:
//   created    it runs the installers on its object (in component order), registers as its scene's injector, finds
//              its parent and builds the eager services in binding order, each with what it needs;
//   started    it builds the services that have a role and are not built yet, then initializes, in binding order;
//              from then on it ticks its tickables once a frame, in binding order;
//   destroyed  it disposes its disposables in binding order, marks the services that are engine objects destroyed
//              and stops being an injector. The services themselves are freed newest first at the start of the next
//              frame (or at quit), as the objects of its scene destroyed after it may still use them until then.
// Every binding is one instance shared by all who ask this container. A type it does not bind is asked of its
// parent: the root container, which one marks with `SetKeepAcrossLoads(true)` before it is created. The root one
// moves its object to the scene that no load unloads, and is the parent of every container made after it.
// Injection only fills pointers and happens after construction, so services may need each other in a circle, and
// nothing may use an `Inject` field in its constructor. A type nobody binds fails with `InvalidOperationError`,
// naming it and who asked; a container whose creation failed serves nothing afterwards. Its tickables tick only
// while it is active. The container owns what it builds; a given instance stays its owner's.
namespace Engine {

class Scene;
class SceneManager;
template <class T>
class Fields;

class Container final : public Component, public Injector {
public:
    static constexpr int ExecutionOrder = -100000;

    Container() = default;
    ~Container() override;
    // In content: {"type": "Container", "keepAcrossLoads": true} for the root one.
    static void DescribeFields(Fields<Container>& fields);

    // Before it is created
    void SetKeepAcrossLoads(bool keep);
    [[nodiscard]] bool IsKeepAcrossLoads() const { return _keepAcrossLoads; }

    // Bindings, made by the installers (or by hand before it is created); `T` must be complete here.
    template <class T>
    BindingBuilder<T> Bind();
    // An instance that exists already: not built, not injected, not freed. It must outlive the container.
    template <class T>
    BindingBuilder<T> BindInstance(T& instance);
    // Binds `Factory<TProduct, TParams>` (lazy unless told otherwise), which hands every `Create` to a
    // `TCustomFactory`; that one is bound as itself too, so the container builds and injects it.
    template <class TProduct, class TParams, class TCustomFactory>
    BindingBuilder<Factory<TProduct, TParams>> BindFactory();

    // Resolution, once created
    void Resolve(std::span<const InjectRequest> requests, std::string_view requester) override;
    // The service bound as `T` here or in a parent; throws `InvalidOperationError` when none is.
    template <class T>
    [[nodiscard]] T& Resolve();
    // The same, or null when neither this container nor a parent binds `T`.
    template <class T>
    [[nodiscard]] T* TryResolve();

    // Queries
    // The services this container has built and still holds (given instances are not built).
    [[nodiscard]] size_t GetBuiltCount() const { return _built.size(); }
    // Whether this container itself (not a parent) binds `T`; known once it is created.
    template <class T>
    [[nodiscard]] bool IsBound() const {
        return _contracts.contains(GetTypeKey<T>());
    }
    // The container asked for what this one does not bind; null for the root one and before creation.
    [[nodiscard]] Injector* GetParent() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    enum class State { Binding, Running, Failed, Ended };
    struct Match {
        Detail::Binding* binding;
        void* (*cast)(void* instance);
    };
    struct Tickable {
        ITickable* service;
        std::string_view typeName;
    };

    Detail::Binding& AddBinding(TypeKey key, std::string_view typeName);
    template <class T>
    static void SetDefaultMake(Detail::Binding& binding);
    void RunInstallers();
    void CloseBindings();
    void FindParent();
    void RegisterAsInjector();
    void BuildEagerServices();
    void* Build(Detail::Binding& binding);
    // The service for `key`, asking the parent when this container does not bind it; null when nobody does.
    void* TryFind(TypeKey key, std::string_view typeName, std::string_view requester);
    void RunTickables();
    // Disposes, retires the services and stops being an injector; once.
    void End();
    // Marks the built services destroyed (newest first) and hands over their owners, the newest last.
    std::vector<std::shared_ptr<void>> TakeServices();

    std::vector<std::unique_ptr<Detail::Binding>> _bindings;  // in binding order
    // Lookup only, never iterated.
    std::unordered_map<TypeKey, Match> _contracts;
    std::vector<Detail::Binding*> _built;  // in the order they were built
    std::vector<Tickable> _tickables;
    SceneManager* _manager = nullptr;
    Scene* _scene = nullptr;  // the scene whose injector this is
    Injector* _parent = nullptr;
    // Set when the parent is an engine object, so that its end is seen.
    const Object* _parentObject = nullptr;
    std::weak_ptr<const Object> _parentLife;
    int _tickCallback = 0;
    State _state = State::Binding;
    bool _keepAcrossLoads = false;
};

template <class T>
void Container::SetDefaultMake(Detail::Binding& binding) {
    if constexpr (std::is_default_constructible_v<T>) {
        binding.make = [] {
            auto made = std::make_shared<T>();
            T* instance = made.get();
            return Detail::Binding::Made{std::move(made), instance, Detail::ObjectOf(instance)};
        };
    }
}

template <class T>
BindingBuilder<T> Container::Bind() {
    Detail::Binding& binding = AddBinding(GetTypeKey<T>(), Engine::GetTypeName<T>());
    SetDefaultMake<T>(binding);
    return BindingBuilder<T>(binding);
}

template <class T>
BindingBuilder<T> Container::BindInstance(T& instance) {
    Detail::Binding& binding = AddBinding(GetTypeKey<T>(), Engine::GetTypeName<T>());
    binding.given = true;
    binding.instance = &instance;
    return BindingBuilder<T>(binding);
}

template <class TProduct, class TParams, class TCustomFactory>
BindingBuilder<Factory<TProduct, TParams>> Container::BindFactory() {
    using Delegate = Detail::FactoryDelegate<TProduct, TParams, TCustomFactory>;
    Bind<TCustomFactory>().AsSelf();
    return Bind<Factory<TProduct, TParams>>().FromMethod([] { return std::make_unique<Delegate>(); }).AsSelf();
}

template <class T>
T& Container::Resolve() {
    if (T* service = TryResolve<T>()) return *service;
    throw InvalidOperationError(std::string(Engine::GetTypeName<T>()).append(" is needed, but no container binds it"));
}

template <class T>
T* Container::TryResolve() {
    return static_cast<T*>(TryFind(GetTypeKey<T>(), Engine::GetTypeName<T>(), "code"));
}

}  // namespace Engine
