#pragma once

#include "framework/resources/PrefsResource.h"

// The player's experience points, kept under "Xp". ProgressSystem adds to it when the settings use experience.
namespace Brennic {

class Xp final : public PrefsIntResource {
public:
    explicit Xp(ResourcesSystem* resourcesSystem) : PrefsIntResource(resourcesSystem) {}

    [[nodiscard]] ResourceType GetType() const override { return ResourceType::Xp; }

protected:
    [[nodiscard]] int GetDefaultValue() const override { return 0; }
};

}  // namespace Brennic
