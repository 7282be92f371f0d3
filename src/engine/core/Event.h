#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

// A multicast event: `Event<int> OnCountChange;`. Handlers are called in the order they subscribed, over a snapshot
// taken when `Invoke` starts: a handler added during a call is first called by the next one, and one removed during a
// call is not called after its removal. A method of an engine object is removed by target and method, and is dropped
// by itself once its object is destroyed, so a destroyed subscriber is never called. Invoking does not allocate.
// An exception from a handler ends the call and reaches the caller of `Invoke`.
namespace Engine {

// How many subscriptions all events hold now, those of destroyed objects not yet swept included: what a test reads
// to see that a level played again leaves no handler behind. One thread uses events, so a plain count will do.
class EventHandlers {
public:
    [[nodiscard]] static long GetHeldCount() { return _held; }

private:
    template <class... Args>
    friend class Event;
    struct Held {
        Held() { ++_held; }
        ~Held() { --_held; }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
    };
    static inline long _held = 0;
};

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Calls `method` on `target`. Subscribing the same pair twice calls it twice, as the pair is then listed twice.
    template <class C>
    void Subscribe(C* target, void (C::*method)(Args...)) {
        auto handler = std::make_unique<Handler>();
        handler->target = target;
        handler->method = KeyOf(method);
        handler->call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        Track(*handler, target);
        _handlers.push_back(std::move(handler));
    }

    // Removes the earliest subscription of this pair; nothing when there is none.
    template <class C>
    void Unsubscribe(C* target, void (C::*method)(Args...)) {
        auto key = KeyOf(method);
        for (auto& handler : _handlers) {
            if (!handler->removed && handler->target == target && handler->method == key) {
                Remove(*handler);
                return;
            }
        }
    }

    // Calls a function; `owner`, when given, ends the subscription with its life. Returns an id for `Unsubscribe`.
    int Subscribe(std::function<void(Args...)> function, const Object* owner = nullptr) {
        auto handler = std::make_unique<Handler>();
        handler->id = ++_lastId;
        handler->call = std::move(function);
        Track(*handler, owner);
        _handlers.push_back(std::move(handler));
        return _lastId;
    }

    void Unsubscribe(int id) {
        for (auto& handler : _handlers) {
            if (!handler->removed && handler->id == id) {
                Remove(*handler);
                return;
            }
        }
    }

    void Invoke(Args... args) {
        InvokeScope scope(*this);
        size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            Handler& handler = *_handlers[i];
            if (handler.removed) continue;
            if (handler.tracked && (handler.life.expired() || handler.owner->IsDestroyed())) {
                Remove(handler);
                continue;
            }
            handler.call(args...);
        }
    }

    void Clear() {
        // Marked first and compacted once: compacting while walking the list would erase under the walk.
        for (auto& handler : _handlers) handler->removed = true;
        _hasRemoved = !_handlers.empty();
        Compact();
    }

    // The number of live subscriptions.
    [[nodiscard]] int GetCount() const {
        int count = 0;
        for (auto& handler : _handlers) {
            if (!handler->removed && !(handler->tracked && (handler->life.expired() || handler->owner->IsDestroyed())))
                ++count;
        }
        return count;
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        int id = 0;
        const void* target = nullptr;
        MethodKey method{};
        bool tracked = false;
        bool removed = false;
        const Object* owner = nullptr;
        std::weak_ptr<const Object> life;
        std::function<void(Args...)> call;
        EventHandlers::Held held;
    };

    struct InvokeScope {
        explicit InvokeScope(Event& event) : event(event) { ++event._depth; }
        ~InvokeScope() {
            if (--event._depth == 0 && event._hasRemoved) event.Compact();
        }
        Event& event;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class C>
    static void Track(Handler& handler, const C* target) {
        if constexpr (std::is_base_of_v<Object, C>) {
            if (target) {
                handler.owner = target;
                handler.life = target->weak_from_this();
                handler.tracked = !handler.life.expired();
            }
        }
    }

    void Remove(Handler& handler) {
        // The function itself is freed by `Compact`, as it may be the one running now.
        handler.removed = true;
        _hasRemoved = true;
        if (_depth == 0) Compact();
    }

    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_handlers, [](const auto& handler) { return handler->removed; });
        _hasRemoved = false;
    }

    // Handlers are held by pointer so that a subscription made during a call cannot move the one being called.
    std::vector<std::unique_ptr<Handler>> _handlers;
    int _lastId = 0;
    int _depth = 0;
    bool _hasRemoved = false;
};

}  // namespace Engine
