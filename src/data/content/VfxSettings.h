#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/VfxType.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The particle effects of the field (Settings/VfxSettings): each row is one kind of effect, and each gets a pool of
// its own.
namespace Gameplay {

struct VfxSettingsElement {
    VfxType Type{};
    TemplateRef Template;  // a particle system

    static void DescribeFields(Engine::Fields<VfxSettingsElement>& fields) {
        fields.Add("Type", &VfxSettingsElement::Type);
        fields.Add("Template", &VfxSettingsElement::Template);
    }
};

struct VfxSettings : public Brennic::StaticSettingsAsset<VfxSettings> {
    std::vector<VfxSettingsElement> Elements;

    static void DescribeFields(Engine::Fields<VfxSettings>& fields) { fields.Add("Elements", &VfxSettings::Elements); }
};

}  // namespace Gameplay
