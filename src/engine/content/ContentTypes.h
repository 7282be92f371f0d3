#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/SceneObject.h"

// The names by which content knows code: `"type": "Spawner"` in a template is the component registered as
// "Spawner", and settings are found by the name of their file. An application static
// (Application::Get().GetStatic<ContentTypes>()); it starts with the engine's own components, and the game adds
// each of its own with one line at start-up:
//     types.RegisterComponent<Spawner>("Spawner");
//     types.RegisterSettings<SpawningSettings>("SpawningSettings");
// Loaded templates share the registered types, so these stay valid while any template lives.
namespace Engine {

// A component type as content sees it: how to add one to an object and how to read its fields.
struct ComponentType {
    std::string name;
    TypeKey key = nullptr;
    const FieldList* fields = nullptr;
    // Adds the component to `object` and returns it as its own type, for the field setters.
    void* (*create)(SceneObject& object) = nullptr;
};

class ContentTypes {
public:
    ContentTypes();
    ContentTypes(const ContentTypes&) = delete;
    ContentTypes& operator=(const ContentTypes&) = delete;

    // A name can be registered once; registering it again is an `InvalidOperationError`.
    template <class T>
    void RegisterComponent(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>, "Only components can be registered as components");
        auto type = std::make_shared<ComponentType>();
        type->name = std::string(name);
        type->key = GetTypeKey<T>();
        type->fields = &GetFieldList<T>();
        type->create = [](SceneObject& object) -> void* { return &object.AddComponent<T>(); };
        AddComponentType(std::move(type));
    }

    template <DescribesFields T>
    void RegisterSettings(std::string_view name) {
        AddSettingsName(GetTypeKey<T>(), GetTypeName<T>(), name);
    }

    // Null when no component has that name.
    [[nodiscard]] std::shared_ptr<const ComponentType> FindComponent(std::string_view name) const;
    // The name of T's settings file (content/Settings/<name>.json); throws `InvalidOperationError` when T is not
    // registered.
    template <class T>
    [[nodiscard]] const std::string& GetSettingsName() const {
        return GetSettingsName(GetTypeKey<T>(), GetTypeName<T>());
    }

private:
    void AddComponentType(std::shared_ptr<const ComponentType> type);
    void AddSettingsName(TypeKey key, std::string_view typeName, std::string_view name);
    [[nodiscard]] const std::string& GetSettingsName(TypeKey key, std::string_view typeName) const;

    std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>> _components;
    std::vector<std::pair<TypeKey, std::string>> _settingsNames;
};

}  // namespace Engine
