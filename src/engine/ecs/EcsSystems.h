#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsInjectedField.h"
#include "engine/ecs/EcsInjection.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"

// The ordered list of systems over one world, which it borrows: the world must outlive it. The list owns its systems.
//
//     systems.Add<InputSystem>().Add<MoveSystem>(speed).DeleteOneFrame<DragEvent>().Add<DamageSystem>();
//     systems.Inject(&grid, settings);   // then Init(), Run() every frame, Destroy()
//
// Systems are added first, then injected once, then initialized in order; `Init` injects on its own when no system
// asks for shared objects. `Run` runs them in order; an exception ends only its own system's turn and is logged as an
// error. `Destroy` (or the destructor) calls the hook of each system whose `Init` returned, in order, and then frees
// all systems, last added first; it also logs exceptions and goes on. Calls out of this order throw
// InvalidOperationError. Destroy the systems before the world: their fields point into it.
namespace Engine {

class EcsWorld;

class EcsSystems {
public:
    explicit EcsSystems(EcsWorld& world) : _world(world) {}
    ~EcsSystems();
    EcsSystems(const EcsSystems&) = delete;
    EcsSystems& operator=(const EcsSystems&) = delete;

    // Building the list
    template <class TSystem, class... TArgs>
    EcsSystems& Add(TArgs&&... args) {
        static_assert(std::is_base_of_v<IEcsSystem, TSystem>, "a system derives from IEcsSystem");
        RequireStage(Stage::Building, "Add");
        EcsInjectedField::Collector collector;
        auto system = std::make_unique<TSystem>(std::forward<TArgs>(args)...);
        _entries.push_back(Entry{std::move(system), GetTypeName<TSystem>(), collector.Take()});
        return *this;
    }

    // At this place in the order, removes every T, e.g. an event that systems after its sender and before this
    // place react to. One added by a system after this place lives on, up to this place, into the next frame.
    template <class T>
    EcsSystems& DeleteOneFrame() {
        return Add<OneFrameDeletion<T>>();
    }

    // Fills every system's pools and filters, then every `EcsShared<T>` with the one given object of type T.
    // Objects are passed by pointer or as lvalues, of distinct types; the caller keeps them alive.
    template <class... TShared>
    EcsSystems& Inject(TShared&&... shared) {
        static_assert(((std::is_pointer_v<std::remove_cvref_t<TShared>> || std::is_lvalue_reference_v<TShared>) && ...),
                      "shared objects are passed by pointer or as lvalues: the systems keep their addresses");
        const std::array<EcsInjection::SharedObject, sizeof...(TShared)> objects{MakeSharedObject(shared)...};
        InjectAll(objects);
        return *this;
    }

    // Running
    void Init();
    void Run();
    void Destroy();

    [[nodiscard]] EcsWorld& GetWorld() const { return _world; }

private:
    enum class Stage { Building, Injected, Initializing, Initialized, Destroyed };

    struct Entry {
        std::unique_ptr<IEcsSystem> system;
        std::string_view name;
        std::vector<EcsInjectedField*> fields;
    };

    template <class T>
    class OneFrameDeletion final : public IEcsSystem {
    public:
        void Run(EcsSystems&) override { _pool->Clear(); }

    private:
        EcsPoolRef<T> _pool;
    };

    template <class T>
    static EcsInjection::SharedObject MakeSharedObject(T& shared) {
        if constexpr (std::is_pointer_v<T>) {
            using Object = std::remove_cv_t<std::remove_pointer_t<T>>;
            return {GetTypeKey<Object>(), GetTypeName<Object>(), const_cast<Object*>(shared)};
        } else {
            using Object = std::remove_cv_t<T>;
            return {GetTypeKey<Object>(), GetTypeName<Object>(), const_cast<Object*>(std::addressof(shared))};
        }
    }

    void InjectAll(std::span<const EcsInjection::SharedObject> objects);
    void RequireStage(Stage stage, std::string_view operation) const;
    static std::string_view GetStageName(Stage stage);
    void FreeSystems();

    EcsWorld& _world;
    std::vector<Entry> _entries;
    size_t _initializedCount = 0;  // systems whose Init returned
    Stage _stage = Stage::Building;
};

}  // namespace Engine
