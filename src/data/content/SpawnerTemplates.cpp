/*
 * Picks a random template among a content kind's rows in two passes, first counting them, then
 * walking to the drawn one.
 */
#include "data/content/SpawnerTemplates.h"

#include "engine/app/Application.h"

namespace Gameplay {

const TemplateRef& SpawnerTemplates::GetTemplate(SpawnerContentType type) const {
    int variants = 0;
    for (const SpawnerTemplateElement& element : _templates) {
        if (element.Type == type) ++variants;
    }
    if (variants == 0) return NoTemplate;
    // For rows A, B, A and kind A, `variants` is 2; a draw of 1 skips the first A and returns the
    // third row.
    int chosen = Engine::Application::Get().GetRandom().Range(0, variants);
    for (const SpawnerTemplateElement& element : _templates) {
        if (element.Type != type) continue;
        if (chosen == 0) return element.Template;
        --chosen;
    }
    return NoTemplate;  // not reached: `chosen` is below the number of variants
}

}  // namespace Gameplay
