/*
 * Runs the shared name checks over the list, with `NameOf` telling them which text to read from an
 * element.
 */
#include "combat/vfx/VfxTypeEditor.h"

#include <string_view>

namespace Gameplay {

namespace {
std::string_view NameOf(const VfxTypeEditorElement& element) {
    return element.Type;
}
}  // namespace

bool VfxTypeEditor::ValidateAll() const {
    // Short-circuits: an unedited list gives false without being checked, and duplicates are
    // sought only once the strings pass.
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

bool VfxTypeEditor::ValidateStrings() const {
    return ValidateStringsBase(Elements, NameOf);
}

bool VfxTypeEditor::ValidateDuplicate() const {
    return ValidateDuplicateBase(Elements, NameOf);
}

}  // namespace Gameplay
