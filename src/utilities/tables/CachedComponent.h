#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "utilities/tables/ComponentTable.h"

// The base of a scene component that services find through `ComponentTable<T>` (T is the derived class itself). When
// the component is destroyed it removes its object from the table that cached it, so the table never answers with a
// component that is gone; a component that was never looked up has nothing to remove. A derived class that overrides
// `OnDestroyed` calls this one from its override.
namespace Utilities {

template <class T>
class CachedComponent : public Engine::Component {
protected:
    CachedComponent() = default;

    void OnDestroyed() override {
        if (ComponentTable<T>* table = _componentTable.TryGet()) table->Del(&GetObject());
    }

private:
    friend class ComponentTable<T>;

    // Called by the table that stores this component; a table made by the container, as all of the game's are.
    void CachedBy(ComponentTable<T>& table) { _componentTable = Engine::Ref<ComponentTable<T>>(&table); }

    Engine::Ref<ComponentTable<T>> _componentTable;
};

}  // namespace Utilities
