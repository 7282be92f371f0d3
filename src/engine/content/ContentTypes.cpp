/*
 * Keeps the registry of component types by name and of settings types by key, and refuses
 * conflicting registrations by throwing. A failed component lookup returns null for the caller to
 * handle, while a failed settings lookup throws.
 */
#include "engine/content/ContentTypes.h"

#include "engine/content/RegisterEngineComponents.h"

namespace Engine {

// The engine's names are taken first, so a later registration that reuses one of them throws.
ContentTypes::ContentTypes() {
    RegisterEngineComponents(*this);
}

std::shared_ptr<const ComponentType> ContentTypes::FindComponent(std::string_view name) const {
    auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second;
}

void ContentTypes::AddComponentType(std::shared_ptr<const ComponentType> type) {
    if (_components.contains(type->name))
        throw InvalidOperationError(fmt::format("A component is already registered as \"{}\"", type->name));
    std::string name = type->name;
    _components.emplace(std::move(name), std::move(type));
}

void ContentTypes::AddSettingsName(TypeKey key, std::string_view typeName, std::string_view name) {
    for (auto& [registered, registeredName] : _settingsNames) {
        // Either match is refused, which keeps types and names one to one.
        if (registered == key || registeredName == name)
            throw InvalidOperationError(
                fmt::format("{} cannot be registered as \"{}\": it or the name is taken", typeName, name));
    }
    _settingsNames.emplace_back(key, std::string(name));
}

// The reference points into the vector, so it holds only until the next settings registration.
const std::string& ContentTypes::GetSettingsName(TypeKey key, std::string_view typeName) const {
    for (auto& [registered, name] : _settingsNames) {
        if (registered == key) return name;
    }
    throw InvalidOperationError(fmt::format("{} is not registered as settings", typeName));
}

}  // namespace Engine
