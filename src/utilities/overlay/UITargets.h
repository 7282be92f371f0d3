#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// Where the input overlay goes: the interface object it is laid under, set in the scene ("parent").
namespace Utilities {

class UITargets final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<UITargets>& fields) { fields.Add("parent", &UITargets::_parent); }

    // Null when none is set or it was destroyed.
    [[nodiscard]] Engine::SceneObject* GetOverlapParent() const { return _parent.TryGet(); }

private:
    Engine::Ref<Engine::SceneObject> _parent;
};

}  // namespace Utilities
