#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "field/entities/IClickable.h"
#include "utilities/tables/ComponentTable.h"

// The base of grid objects that answer a tap on their cell. When destroyed it leaves the `IClickable` table, so a
// tap on the emptied cell finds nothing. A derived class that overrides `OnDestroyed` calls this one.
namespace Gameplay {

class BaseClickableEntity : public Engine::Component, public IClickable {
protected:
    BaseClickableEntity() = default;
    void OnDestroyed() override;

    Engine::Inject<Utilities::ComponentTable<IClickable>> _clickableTable;
};

}  // namespace Gameplay
