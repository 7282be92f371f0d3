#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/settings/BrennicSystemSettings.h"

// The designers' list of the effect kinds' names (Settings/VfxTypeEditor), checked by their tools by the rule of every
// definition list: each name is an ASCII letter followed by ASCII letters and digits, and no name is listed twice.
// The game reads the kinds from `VfxType` and never validates or saves this list.
namespace Gameplay {

struct VfxTypeEditorElement {
    std::string Type;

    static void DescribeFields(Engine::Fields<VfxTypeEditorElement>& fields) {
        fields.Add("Type", &VfxTypeEditorElement::Type);
    }
};

class VfxTypeEditor final : public Brennic::BrennicSystemSettings<VfxTypeEditor> {
public:
    // Only once the list was marked edited.
    [[nodiscard]] bool ValidateAll() const override;
    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    std::vector<VfxTypeEditorElement> Elements;

    static void DescribeFields(Engine::Fields<VfxTypeEditor>& fields) {
        fields.Add("Elements", &VfxTypeEditor::Elements);
    }
};

}  // namespace Gameplay
