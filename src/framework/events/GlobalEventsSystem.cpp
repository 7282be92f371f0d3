/*
 * Keeps one entry per event type and treats its callback list as immutable: Add and Remove copy
 * the list, change the copy and swap it in, while Invoke goes on with the list it started from.
 * Initialize has to come first, since GetEntry throws for a type without an entry. Both forms of
 * subscribing end in Add, and both forms of unsubscribing in Remove.
 */
#include "framework/events/GlobalEventsSystem.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/DebugSystem.h"

namespace Brennic {

void GlobalEventsSystem::Initialize() {
    // Dispose empties the lists but keeps the entries, so a second Initialize throws even after
    // it.
    if (!_entries.empty())
        throw Engine::InvalidOperationError(
            fmt::format("An entry with the key {} already exists", DescribeMember(GlobalEventType::None)));
    // Each entry starts with one shared callback that does nothing, as an empty event list would.
    auto idle = std::make_shared<const CallbackList>(CallbackList{Callback{.call = [] {}}});
    // The entries can share one list because a change replaces an entry's pointer and leaves the
    // list itself untouched.
    for (const auto& [type, name] : GetMembers<GlobalEventType>()) _entries.push_back({type, idle});
    if (DebugSystem::EnableBrennicMessages()) DebugSystem::Log("[GlobalEventsSystem] - System initialized");
}

void GlobalEventsSystem::Dispose() {
    ClearAllEvents();
}

void GlobalEventsSystem::Subscribe(GlobalEventType type, const void* key, std::function<void()> callback) {
    Add(type, Callback{.target = key, .call = std::move(callback)});
}

void GlobalEventsSystem::Unsubscribe(GlobalEventType type, const void* key) {
    // The keyed Subscribe sets no method, so its callback is matched by a default `MethodKey`.
    Remove(type, key, MethodKey{});
}

void GlobalEventsSystem::Invoke(GlobalEventType type) {
    // The snapshot keeps the list alive even when a callback replaces it.
    std::shared_ptr<const CallbackList> callbacks = GetEntry(type).callbacks;
    for (const Callback& callback : *callbacks) {
        if (callback.tracked) {
            // Holding `life` keeps the target's memory until its callback returns. A target
            // destroyed by an earlier callback is still in the snapshot and is skipped here.
            auto life = callback.life.lock();
            if (!life || life->IsDestroyed()) continue;
        }
        callback.call();
    }
    Trace("Invoke Global Event ({})", type);
}

void GlobalEventsSystem::SubscribeToAll(std::function<void(GlobalEventType)> callback) {
    for (Entry& entry : _entries) {
        GlobalEventType type = entry.type;
        // No target is set, and Remove never matches a null one.
        Add(type, Callback{.call = [callback, type] { callback(type); }});
    }
    if (DebugSystem::EnableBrennicMessages()) DebugSystem::Log("[GlobalEventsSystem] - Subscribe to all");
}

void GlobalEventsSystem::ClearAllEvents() {
    auto empty = std::make_shared<const CallbackList>();
    for (Entry& entry : _entries) entry.callbacks = empty;
}

size_t GlobalEventsSystem::GetCallbackCount() const {
    size_t count = 0;
    // The idle callback counts too: with three members the result is 3 right after Initialize and
    // 0 after ClearAllEvents.
    for (const Entry& entry : _entries) count += entry.callbacks->size();
    return count;
}

GlobalEventsSystem::Entry& GlobalEventsSystem::GetEntry(GlobalEventType type) {
    for (Entry& entry : _entries) {
        if (entry.type == type) return entry;
    }
    throw Engine::MissingKeyError(
        fmt::format("The given key '{}' was not present in the dictionary", DescribeMember(type)));
}

void GlobalEventsSystem::Add(GlobalEventType type, Callback callback) {
    Entry& entry = GetEntry(type);
    auto list = std::make_shared<CallbackList>(*entry.callbacks);
    // Callbacks of destroyed objects are left behind when the list is copied anyway.
    std::erase_if(*list, [](const Callback& old) { return old.tracked && old.life.expired(); });
    list->push_back(std::move(callback));
    entry.callbacks = std::move(list);
    Trace("Subscribe ({})", type);
}

void GlobalEventsSystem::Remove(GlobalEventType type, const void* target, const MethodKey& method) {
    Entry& entry = GetEntry(type);
    const CallbackList& old = *entry.callbacks;
    // Searches from the end: with idle, A, B, A in the list, removing A erases index 3 and leaves
    // idle, A, B. An empty list ends the loop at once, and a pair that is not found changes
    // nothing.
    for (size_t i = old.size(); i-- > 0;) {
        if (old[i].target == target && target != nullptr && old[i].method == method) {
            auto list = std::make_shared<CallbackList>(old);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            entry.callbacks = std::move(list);
            // Needed for more than speed: the assignment above may have freed the list that `old`
            // refers to.
            break;
        }
    }
    Trace("Unsubscribe ({})", type);
}

void GlobalEventsSystem::Trace(std::string_view format, GlobalEventType type) {
    if (!DebugSystem::EnableBrennicMessages()) return;
    DebugSystem::Log(
        std::string("[GlobalEventsSystem] - ").append(fmt::format(fmt::runtime(format), DescribeMember(type))));
}

}  // namespace Brennic
