#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/settings/BrennicSystemSettings.h"

// The definition asset of GlobalEventType (Settings/GlobalEventsSettings): the names of the global events. The
// progress events are always there: a new asset holds them, and `Save()` puts back whichever is missing.
namespace Brennic {

struct GlobalEventElement {
    GlobalEventElement() = default;
    explicit GlobalEventElement(std::string name) : name(std::move(name)) {}

    std::string name;

    static void DescribeFields(Engine::Fields<GlobalEventElement>& fields) {
        fields.Add("name", &GlobalEventElement::name);
    }
};

class GlobalEventsSettings final : public BrennicSystemSettings<GlobalEventsSettings> {
public:
    GlobalEventsSettings();

    [[nodiscard]] bool ValidateAll() const override;
    // Appends "ProgressLevelChanged", then "XPChanged", each only when no row has that name.
    void Save() override;

    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    std::vector<GlobalEventElement> events;

    static void DescribeFields(Engine::Fields<GlobalEventsSettings>& fields) {
        fields.Add("events", &GlobalEventsSettings::events);
    }
};

}  // namespace Brennic
