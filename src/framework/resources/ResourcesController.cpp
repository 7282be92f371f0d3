/*
 * Finds a value by its type and passes the request on to it, so the stored state stays in the
 * value while the controller holds pointers and subscription ids. Register fills the list that
 * Find searches, and reads, changes and subscriptions depend on that list. The string controller
 * works out the new text in its own buffer and then submits it through the value's setter like
 * other changes.
 */
#include "framework/resources/ResourcesController.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/DebugSystem.h"

namespace Brennic {

template <class V>
V ResourcesController<V>::Get(ResourceType type) const {
    PrefsResource<V>* resource = Find(type);
    // The value's Get returns a reference for text and big integers. V(...) copies it, so the
    // result does not follow later changes.
    return resource ? V(resource->Get()) : V{};
}

template <class V>
void ResourcesController<V>::Set(ResourceType type, Argument value) {
    if (PrefsResource<V>* resource = Find(type)) {
        resource->Set(value);
    } else {
        ReportNotRegistered(type);
    }
}

template <class V>
void ResourcesController<V>::Add(ResourceType type, Argument amount)
    requires PrefsValueTraits<V>::IsNumeric
{
    if (PrefsResource<V>* resource = Find(type)) {
        resource->Add(amount);
    } else {
        ReportNotRegistered(type);
    }
}

template <class V>
void ResourcesController<V>::Take(ResourceType type, Argument amount)
    requires PrefsValueTraits<V>::IsNumeric
{
    if (PrefsResource<V>* resource = Find(type)) {
        resource->Take(amount);
    } else {
        ReportNotRegistered(type);
    }
}

template <class V>
Engine::Task<> ResourcesController<V>::Subscribe(ResourceType type, const void* key,
                                                 std::function<void(Argument)> callback) {
    co_await Engine::WaitUntil([this, type] { return Find(type) != nullptr; });
    // Nothing here removes an entry from the list, so once the wait has ended this Find cannot
    // return null.
    int id = Find(type)->OnResourceCountChanged.Subscribe(std::move(callback));
    _keyedCallbacks.push_back({type, key, id});
}

template <class V>
void ResourcesController<V>::Unsubscribe(ResourceType type, const void* key) {
    PrefsResource<V>* resource = Find(type);
    if (!resource) {
        ReportNotRegistered(type);
        return;
    }
    // The latest subscription under this key goes first.
    auto found = std::find_if(_keyedCallbacks.rbegin(), _keyedCallbacks.rend(),
                              [&](const KeyedCallback& keyed) { return keyed.type == type && keyed.key == key; });
    if (found == _keyedCallbacks.rend()) return;
    resource->OnResourceCountChanged.Unsubscribe(found->id);
    // A reverse iterator's base() points one element past the one it names. For a match at index
    // 1, found.base() is index 2 and next(found).base() is index 1, the element to erase.
    _keyedCallbacks.erase(std::next(found).base());
}

template <class V>
void ResourcesController<V>::Reset(ResourceType type) {
    if (PrefsResource<V>* resource = Find(type)) {
        resource->Reset();
    } else {
        ReportNotRegistered(type);
    }
}

template <class V>
void ResourcesController<V>::ResetAll() {
    // By index: a subscriber may register another value meanwhile.
    for (size_t i = 0; i < _resources.size(); ++i) _resources[i].resource->Reset();
}

template <class V>
PrefsResource<V>* ResourcesController<V>::Find(ResourceType type) const {
    for (const Registered& registered : _resources) {
        if (registered.type == type) return registered.resource;
    }
    return nullptr;
}

template <class V>
void ResourcesController<V>::ReportNotRegistered(ResourceType type) const {
    std::string line =
        fmt::format("[ResourcesSystem] - The resource type {} is not registered in the system", DescribeMember(type));
    if constexpr (Kind == PrefsResourceType::Int || Kind == PrefsResourceType::BigInt) {
        DebugSystem::Log(line);
    } else {
        DebugSystem::LogError(line);
    }
}

template <class V>
void ResourcesController<V>::Register(PrefsResource<V>& resource) {
    ResourceType type = resource.GetType();
    if (Find(type)) {
        DebugSystem::LogError(fmt::format(
            "[ResourcesSystem] - The resource type {} is already registered in the system", DescribeMember(type)));
        return;
    }
    // Listed before the callback runs, so that code called from it can already find the type. The
    // pointer is not owning: the value must live as long as the controller may use it.
    _resources.push_back({type, &resource});
    if (_onRegister) _onRegister(type, Kind);
}

template class ResourcesController<int>;
template class ResourcesController<float>;
template class ResourcesController<std::string>;
template class ResourcesController<bool>;
template class ResourcesController<BigInteger>;

void ResourcesStringController::Add(ResourceType type, const std::string& text) {
    PrefsResource<std::string>* resource = Find(type);
    if (!resource) {
        ReportNotRegistered(type);
        return;
    }
    _tempStringBuilder.assign(resource->Get());
    _tempStringBuilder.append(text);
    // Set copies the buffer into the value before it announces the change, so a subscriber that
    // reuses the buffer through this controller does not alter the stored text.
    resource->Set(_tempStringBuilder);
}

void ResourcesStringController::Take(ResourceType type, const std::string& text) {
    PrefsResource<std::string>* resource = Find(type);
    if (!resource) {
        ReportNotRegistered(type);
        return;
    }
    const std::string& current = resource->Get();
    _tempStringBuilder.clear();
    size_t from = 0;
    // An empty text would match at position 0 without moving from forward, and the loop would not
    // end. Skipping it copies the text unchanged, and Set still raises the change event.
    if (!text.empty()) {
        for (size_t found = current.find(text); found != std::string::npos; found = current.find(text, from)) {
            // Keeps the part between two matches. Taking "bc" from "abcabc" finds 1 and keeps "a",
            // then finds 4 and keeps "a"; from ends at 6, the tail is empty and the result is
            // "aa".
            _tempStringBuilder.append(current, from, found - from);
            from = found + text.size();
        }
    }
    _tempStringBuilder.append(current, from);
    resource->Set(_tempStringBuilder);
}

}  // namespace Brennic
