/*
 * Checks a GUID from a level's configuration against the listed templates, yielding the settings'
 * own reference.
 */
#include "data/content/LevelPartTemplates.h"

namespace Gameplay {

const TemplateRef& LevelPartTemplates::GetKey(std::string_view guid) const {
    for (const LevelPartTemplatesElement& element : _elements) {
        if (element.Key.GetGuid() == guid) return element.Key;
    }
    return NoTemplate;
}

}  // namespace Gameplay
