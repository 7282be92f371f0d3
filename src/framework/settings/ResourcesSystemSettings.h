#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/settings/BrennicSystemSettings.h"

// The definition asset of ResourceType (Settings/ResourcesSystemSettings): the names of the persistent values. The
// progress values are always there: a new asset holds them, and `Save()` puts back whichever is missing.
namespace Brennic {

struct ResourceElement {
    ResourceElement() = default;
    explicit ResourceElement(std::string name) : name(std::move(name)) {}

    std::string name;

    static void DescribeFields(Engine::Fields<ResourceElement>& fields) { fields.Add("name", &ResourceElement::name); }
};

class ResourcesSystemSettings final : public BrennicSystemSettings<ResourcesSystemSettings> {
public:
    ResourcesSystemSettings();

    [[nodiscard]] bool ValidateAll() const override;
    // Appends "ProgressLevel", then "Xp", each only when no row has that name.
    void Save() override;

    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    std::vector<ResourceElement> elements;

    static void DescribeFields(Engine::Fields<ResourcesSystemSettings>& fields) {
        fields.Add("elements", &ResourcesSystemSettings::elements);
    }
};

}  // namespace Brennic
