#pragma once

#include <string_view>

#include "engine/di/Inject.h"
#include "field/records/FactoryParams.h"
#include "utilities/tables/ComponentTable.h"

// What the factories of the objects on a level share. Each makes a new copy of a loaded template under a part of the
// current level; the copy's components are injected by the level's container and created before it is returned, and
// start only after the factory has placed and filled it. The components a factory fills must be on the template's
// root: a template that lacks one is a `ContentError` naming the template and the component, and the copy is
// destroyed, so nothing half made stays on the level. Without a template or a level to put it on, the factory
// raises `InvalidOperationError`.
namespace Engine {
class SceneObject;
class Template;
}  // namespace Engine

namespace Gameplay {

class Level;
class LevelReference;

class LevelObjectFactory {
protected:
    LevelObjectFactory() = default;
    ~LevelObjectFactory() = default;

    // The level being played.
    [[nodiscard]] Level& GetLevel() const;
    // A copy of `source` under the level's grid parent.
    [[nodiscard]] Engine::SceneObject& InstantiateUnderGrid(const TemplatePtr& source) const;
    // A copy of `source` under `parent`.
    [[nodiscard]] static Engine::SceneObject& Instantiate(const TemplatePtr& source, Engine::SceneObject& parent);

    // The component `T` of the copy, as its table answers, or `Reject`.
    template <class T>
    [[nodiscard]] static T& Require(Utilities::ComponentTable<T>& table, Engine::SceneObject& object,
                                    const Engine::Template& source, std::string_view name) {
        Engine::Ref<T> component = table.Get(&object);
        if (!component) Reject(object, source, name);
        return *component;
    }
    // The same for a component no table holds.
    template <class T>
    [[nodiscard]] static T& Require(Engine::SceneObject& object, const Engine::Template& source,
                                    std::string_view name) {
        T* component = object.GetComponent<T>();
        if (!component) Reject(object, source, name);
        return *component;
    }
    // Destroys the copy and raises the `ContentError`.
    [[noreturn]] static void Reject(Engine::SceneObject& object, const Engine::Template& source,
                                    std::string_view component);

    Engine::Inject<LevelReference> _levelReference;
};

}  // namespace Gameplay
