#pragma once

#include <vector>

// A field of a system that `EcsSystems::Inject` fills: a pool, a filter or a shared object. Constructing one
// registers it with the system that `EcsSystems::Add` is building on this thread, so declaring the field is all a
// system writes. A field built anywhere else (a local variable, a system made without `Add`) is never filled, and
// using it throws InvalidOperationError. Fields cannot be copied: the list holds their addresses.
namespace Engine {

class EcsInjection;
class EcsWorld;

class EcsInjectedField {
public:
    EcsInjectedField(const EcsInjectedField&) = delete;
    EcsInjectedField& operator=(const EcsInjectedField&) = delete;

    // Gathers the fields constructed on this thread while it exists; it nests, for a system that builds another.
    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        [[nodiscard]] std::vector<EcsInjectedField*> Take() { return std::move(_fields); }

    private:
        friend class EcsInjectedField;

        std::vector<EcsInjectedField*> _fields;
        Collector* _outer;
    };

protected:
    EcsInjectedField();
    ~EcsInjectedField() = default;

private:
    friend class EcsSystems;

    // Pools and filters first, for every system; then shared objects.
    virtual void InjectWorld(EcsWorld& /*world*/) {}
    virtual void InjectShared(const EcsInjection& /*injection*/) {}

    static thread_local Collector* _collector;
};

}  // namespace Engine
