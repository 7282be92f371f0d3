#pragma once

#include <map>
#include <memory>

#include "framework/resources/PrefsResourceType.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesController.h"

// The registry of the persistent values: every part of the game reads, changes and watches them by ResourceType
// alone, through the controller of the value's storage kind (`GetInt().Add(ResourceType::HardCurrency, 5)`), without
// holding the value objects. Each controller is made on first use. The registry remembers the kind under which each
// type first registered, which the rewards use to pick the controller; a later registration of the type under
// another kind is kept by that kind's controller but changes nothing here. One instance per container, bound by
// the framework's services installer; the values register with it when the container initializes them.
namespace Brennic {

class ResourcesSystem {
public:
    ResourcesSystem() = default;
    ResourcesSystem(const ResourcesSystem&) = delete;
    ResourcesSystem& operator=(const ResourcesSystem&) = delete;

    [[nodiscard]] ResourcesIntController& GetInt();
    [[nodiscard]] ResourcesBigIntController& GetBigInt();
    [[nodiscard]] ResourcesFloatController& GetFloat();
    [[nodiscard]] ResourcesBoolController& GetBool();
    [[nodiscard]] ResourcesStringController& GetString();

    // The kind `type` first registered under; None when it never registered.
    [[nodiscard]] PrefsResourceType GetPrefsResourceType(ResourceType type) const;

    // Every registered value back to its default: the int values, then big integer, float, bool and text.
    void ResetAll();

private:
    template <class Controller>
    Controller& GetOrMake(std::shared_ptr<Controller>& controller);
    void RegisterResourceType(ResourceType type, PrefsResourceType kind);

    // Shared, so that a subscription still waiting keeps its controller while the registry goes.
    std::shared_ptr<ResourcesIntController> _int;
    std::shared_ptr<ResourcesBigIntController> _bigInt;
    std::shared_ptr<ResourcesFloatController> _float;
    std::shared_ptr<ResourcesBoolController> _bool;
    std::shared_ptr<ResourcesStringController> _string;
    std::map<ResourceType, PrefsResourceType> _resourceTypes;
};

}  // namespace Brennic
