#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "framework/resources/PrefsResource.h"

// The registered persistent values of one storage kind, reached by ResourceType alone. A value registers itself
// when the container initializes it; the controller does not own it. Until then a read answers the kind's zero
// value (0, false, empty text) silently, and a change is refused with the not-registered line: an info line for int
// and big-integer values, an error line for the other kinds. A second value of one type is refused, and the first
// stays.
//
// Every change goes through the value's setter (see PrefsResource). `Subscribe` returns at once, with a task that
// nobody needs to await: it waits, checking once a frame, until the type is registered, then adds the callback to
// the value's change event. The callback does not hear the current value, only the next change (for a value that
// registers at start-up, that includes its first event three frames later). A type that never registers keeps its
// task waiting until the game ends. A method of an engine object that is destroyed meanwhile is not added; once
// added it is dropped when its object is destroyed. Main thread only.
namespace Brennic {

template <class V>
class ResourcesController : public Engine::Object {
public:
    using Argument = typename PrefsResource<V>::Argument;
    // Tells the registry which kind a type was registered under.
    using RegisterCallback = std::function<void(ResourceType, PrefsResourceType)>;
    static constexpr PrefsResourceType Kind = PrefsValueTraits<V>::Kind;

    explicit ResourcesController(RegisterCallback onRegister) : _onRegister(std::move(onRegister)) {}

    [[nodiscard]] V Get(ResourceType type) const;
    void Set(ResourceType type, Argument value);
    // The value's own Add and Take, which refuse negative amounts.
    void Add(ResourceType type, Argument amount)
        requires PrefsValueTraits<V>::IsNumeric;
    void Take(ResourceType type, Argument amount)
        requires PrefsValueTraits<V>::IsNumeric;

    template <class C>
    Engine::Task<> Subscribe(ResourceType type, C* target, void (C::*callback)(Argument));
    template <class C>
    void Unsubscribe(ResourceType type, C* target, void (C::*callback)(Argument));
    // A plain function, removed by the key given here (any address that names the subscriber).
    Engine::Task<> Subscribe(ResourceType type, const void* key, std::function<void(Argument)> callback);
    void Unsubscribe(ResourceType type, const void* key);

    // The value's default, through its setter.
    void Reset(ResourceType type);
    // Every registered value back to its default, in registration order.
    void ResetAll();

protected:
    // The registered value of `type`; null when there is none.
    [[nodiscard]] PrefsResource<V>* Find(ResourceType type) const;
    // The not-registered line, at this kind's level.
    void ReportNotRegistered(ResourceType type) const;

private:
    friend class PrefsResource<V>;

    struct Registered {
        ResourceType type;
        PrefsResource<V>* resource;
    };
    struct KeyedCallback {
        ResourceType type;
        const void* key;
        int id;
    };

    void Register(PrefsResource<V>& resource);

    std::vector<Registered> _resources;  // in registration order
    std::vector<KeyedCallback> _keyedCallbacks;
    RegisterCallback _onRegister;
};

template <class V>
template <class C>
Engine::Task<> ResourcesController<V>::Subscribe(ResourceType type, C* target, void (C::*callback)(Argument)) {
    std::weak_ptr<const Engine::Object> life;
    bool tracked = false;
    if constexpr (std::is_base_of_v<Engine::Object, C>) {
        life = target->weak_from_this();
        tracked = !life.expired();
    }
    co_await Engine::WaitUntil([this, type] { return Find(type) != nullptr; });
    if (tracked) {
        auto alive = life.lock();
        if (!alive || alive->IsDestroyed()) co_return;
    }
    Find(type)->OnResourceCountChanged.Subscribe(target, callback);
}

template <class V>
template <class C>
void ResourcesController<V>::Unsubscribe(ResourceType type, C* target, void (C::*callback)(Argument)) {
    PrefsResource<V>* resource = Find(type);
    if (!resource) {
        ReportNotRegistered(type);
        return;
    }
    resource->OnResourceCountChanged.Unsubscribe(target, callback);
}

extern template class ResourcesController<int>;
extern template class ResourcesController<float>;
extern template class ResourcesController<std::string>;
extern template class ResourcesController<bool>;
extern template class ResourcesController<BigInteger>;

// The five controllers of the registry.
class ResourcesIntController final : public ResourcesController<int> {
public:
    using ResourcesController::ResourcesController;
};

class ResourcesBigIntController final : public ResourcesController<BigInteger> {
public:
    using ResourcesController::ResourcesController;
};

class ResourcesFloatController final : public ResourcesController<float> {
public:
    using ResourcesController::ResourcesController;
};

class ResourcesBoolController final : public ResourcesController<bool> {
public:
    using ResourcesController::ResourcesController;
};

// Text values add by appending and take by removing every occurrence of the text taken.
class ResourcesStringController final : public ResourcesController<std::string> {
public:
    using ResourcesController::ResourcesController;

    void Add(ResourceType type, const std::string& text);
    // Taking the empty text removes nothing.
    void Take(ResourceType type, const std::string& text);

private:
    std::string _tempStringBuilder;  // reused, so that a change allocates only when the text grows
};

}  // namespace Brennic
