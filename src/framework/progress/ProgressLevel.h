#pragma once

#include "framework/resources/PrefsResource.h"

// The player's progress level, a 0-based counter kept under "ProgressLevel". ProgressSystem moves it.
namespace Brennic {

class ProgressLevel final : public PrefsIntResource {
public:
    explicit ProgressLevel(ResourcesSystem* resourcesSystem) : PrefsIntResource(resourcesSystem) {}

    [[nodiscard]] ResourceType GetType() const override { return ResourceType::ProgressLevel; }

protected:
    [[nodiscard]] int GetDefaultValue() const override { return 0; }
};

}  // namespace Brennic
