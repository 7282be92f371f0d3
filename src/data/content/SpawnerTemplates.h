#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// Which templates make the spawners (Settings/SpawnerTemplates). Several rows of one content kind are variants of
// its look, and each new spawner takes one of them at random.
namespace Gameplay {

struct SpawnerTemplateElement {
    SpawnerContentType Type{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<SpawnerTemplateElement>& fields) {
        fields.Add("Type", &SpawnerTemplateElement::Type);
        fields.Add("Template", &SpawnerTemplateElement::Template);
    }
};

class SpawnerTemplates : public Brennic::StaticSettingsAsset<SpawnerTemplates> {
public:
    // One of the kind's rows, each as likely, drawn from the application's random generator; `NoTemplate` (and no
    // draw) when the kind has none.
    [[nodiscard]] const TemplateRef& GetTemplate(SpawnerContentType type) const;
    [[nodiscard]] const std::vector<SpawnerTemplateElement>& GetTemplates() const { return _templates; }

    static void DescribeFields(Engine::Fields<SpawnerTemplates>& fields) {
        fields.Add("_templates", &SpawnerTemplates::_templates);
    }

private:
    std::vector<SpawnerTemplateElement> _templates;
};

}  // namespace Gameplay
