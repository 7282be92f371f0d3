/*
 * Binds the tile's text from content and writes a count into it; an unset text is an error naming
 * the object.
 */
#include "ui/chests/UpgradeCurrencyCard.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void UpgradeCurrencyCard::DescribeFields(Engine::Fields<UpgradeCurrencyCard>& fields) {
    fields.Add("countText", &UpgradeCurrencyCard::_countText);
}

void UpgradeCurrencyCard::SetCount(int count) {
    if (!_countText)
        throw Engine::InvalidOperationError(
            fmt::format("The Pills tile \"{}\" has no countText set", GetObject().GetName()));
    // The plus sign is literal, so 5 reads "+5" and 0 reads "+0".
    _countText->SetText(fmt::format("+{0}", count));
}

}  // namespace Gameplay
