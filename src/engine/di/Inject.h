#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"

// `Inject<LevelGrid> _levelGrid;` is all a class writes to receive a service. The field registers itself with the
// collector that is open while its owner is being built (by a container, by `AddComponent` or by instantiation), and
// the container that owns the work fills it before the owner is used. It needs only a forward declaration of `T`,
// and services may inject each other in a circle. An `Inject` that was never filled throws when used.
namespace Engine {

struct InjectRequest {
    TypeKey key;
    std::string_view typeName;
    void** slot;
};

// Gathers the `Inject` fields constructed while it is the innermost open collector on this thread.
class InjectionCollector {
public:
    InjectionCollector();
    ~InjectionCollector();
    InjectionCollector(const InjectionCollector&) = delete;
    InjectionCollector& operator=(const InjectionCollector&) = delete;

    [[nodiscard]] static InjectionCollector* GetCurrent();
    void Add(const InjectRequest& request) { _requests.push_back(request); }
    [[nodiscard]] std::vector<InjectRequest> TakeRequests() { return std::move(_requests); }

private:
    std::vector<InjectRequest> _requests;
    InjectionCollector* _outer;
};

template <class T>
class Inject {
public:
    Inject() {
        if (auto* collector = InjectionCollector::GetCurrent())
            collector->Add({GetTypeKey<T>(), GetTypeName<T>(), &_target});
    }
    Inject(const Inject&) = delete;
    Inject& operator=(const Inject&) = delete;

    [[nodiscard]] T* Get() const {
        if (!_target)
            throw InvalidOperationError(
                std::string("A service was used before it was injected: ").append(GetTypeName<T>()));
        return static_cast<T*>(_target);
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    [[nodiscard]] bool IsInjected() const { return _target != nullptr; }

private:
    void* _target = nullptr;
};

}  // namespace Engine
