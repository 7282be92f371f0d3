/*
 * Gives the resource list its two progress rows, at creation and again on `Save()`, and checks its
 * names with the base's helpers.
 */
#include "framework/settings/ResourcesSystemSettings.h"

namespace Brennic {

namespace {

constexpr std::string_view ProgressLevelName = "ProgressLevel";
constexpr std::string_view XpName = "Xp";

std::string_view NameOf(const ResourceElement& element) {
    return element.name;
}

}  // namespace

ResourcesSystemSettings::ResourcesSystemSettings() {
    elements.emplace_back(std::string(ProgressLevelName));
    elements.emplace_back(std::string(XpName));
}

bool ResourcesSystemSettings::ValidateAll() const {
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

void ResourcesSystemSettings::Save() {
    // Missing rows go to the end and the others keep their order: a list of only "Xp" becomes
    // "Xp", "ProgressLevel". A second save adds nothing.
    AppendIfMissing(elements, ProgressLevelName, NameOf);
    AppendIfMissing(elements, XpName, NameOf);
    BrennicSystemSettings::Save();
}

bool ResourcesSystemSettings::ValidateStrings() const {
    return ValidateStringsBase(elements, NameOf);
}

bool ResourcesSystemSettings::ValidateDuplicate() const {
    return ValidateDuplicateBase(elements, NameOf);
}

}  // namespace Brennic
