#pragma once

#include <string_view>
#include <vector>

#include "data/content/TemplateRef.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The templates a level's content configuration may place (Settings/LevelPartTemplates). The configuration names
// each object by its template's GUID, so a key is found by comparing GUIDs, letter for letter.
namespace Gameplay {

struct LevelPartTemplatesElement {
    TemplateRef Key;

    static void DescribeFields(Engine::Fields<LevelPartTemplatesElement>& fields) {
        fields.Add("Key", &LevelPartTemplatesElement::Key);
    }
};

class LevelPartTemplates : public Brennic::StaticSettingsAsset<LevelPartTemplates> {
public:
    // The first key whose GUID is `guid`; `NoTemplate` when none is.
    [[nodiscard]] const TemplateRef& GetKey(std::string_view guid) const;

    static void DescribeFields(Engine::Fields<LevelPartTemplates>& fields) {
        fields.Add("_elements", &LevelPartTemplates::_elements);
    }

private:
    std::vector<LevelPartTemplatesElement> _elements;
};

}  // namespace Gameplay
