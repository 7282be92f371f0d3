#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "framework/events/GlobalEventType.h"

// The game-wide bus for parameterless moments: one callback list per `GlobalEventType` member. It carries no
// arguments and keeps no history: a subscriber hears only what is raised after it subscribed.
//   - `Invoke` runs the list as it stood when the call began; subscribing or unsubscribing during a call changes the
//     next call. A callback that throws ends the call, and the failure reaches the raiser.
//   - A method is removed by target and method, the latest subscription of the pair first. A method of an engine
//     object is dropped by itself once its object is destroyed.
//   - A value without an entry (before `Initialize`, or no member) is a `MissingKeyError`.
// Lists are shared immutable snapshots, so raising an event does not allocate.
namespace Brennic {

class GlobalEventsSystem : public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    template <class C>
    void Subscribe(GlobalEventType type, C* target, void (C::*method)());
    template <class C>
    void Unsubscribe(GlobalEventType type, C* target, void (C::*method)());
    // A plain function, removed by the key given here (any address that names the subscriber).
    void Subscribe(GlobalEventType type, const void* key, std::function<void()> callback);
    void Unsubscribe(GlobalEventType type, const void* key);

    void Invoke(GlobalEventType type);

    // Calls `callback` with the member for every member's event; nothing removes these.
    void SubscribeToAll(std::function<void(GlobalEventType)> callback);
    // Empties every list, keeping the entries.
    void ClearAllEvents();

    [[nodiscard]] bool IsInitialized() const { return !_entries.empty(); }
    // The callbacks held over all members, those of destroyed targets not yet swept included.
    [[nodiscard]] size_t GetCallbackCount() const;

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Callback {
        const void* target = nullptr;
        MethodKey method{};
        std::weak_ptr<const Engine::Object> life;  // empty unless the target is an engine object
        bool tracked = false;
        std::function<void()> call;
    };
    using CallbackList = std::vector<Callback>;
    struct Entry {
        GlobalEventType type;
        std::shared_ptr<const CallbackList> callbacks;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Entry& GetEntry(GlobalEventType type);
    void Add(GlobalEventType type, Callback callback);
    void Remove(GlobalEventType type, const void* target, const MethodKey& method);
    static void Trace(std::string_view format, GlobalEventType type);

    std::vector<Entry> _entries;  // in member order
};

template <class C>
void GlobalEventsSystem::Subscribe(GlobalEventType type, C* target, void (C::*method)()) {
    Callback callback;
    callback.target = target;
    callback.method = KeyOf(method);
    if constexpr (std::is_base_of_v<Engine::Object, C>) {
        callback.life = target->weak_from_this();
        callback.tracked = !callback.life.expired();
    }
    callback.call = [target, method] { (target->*method)(); };
    Add(type, std::move(callback));
}

template <class C>
void GlobalEventsSystem::Unsubscribe(GlobalEventType type, C* target, void (C::*method)()) {
    Remove(type, target, KeyOf(method));
}

}  // namespace Brennic
