/*
 * Fills a new asset with the two progress events and hands `NameOf` to the base's checks, which
 * read the row names through it.
 */
#include "framework/settings/GlobalEventsSettings.h"

namespace Brennic {

namespace {

constexpr std::string_view ProgressLevelChangedName = "ProgressLevelChanged";
constexpr std::string_view XPChangedName = "XPChanged";

// Returns a view of the row's own string: the duplicate check keeps these views while it sorts, so
// a view of a temporary would dangle.
std::string_view NameOf(const GlobalEventElement& element) {
    return element.name;
}

}  // namespace

GlobalEventsSettings::GlobalEventsSettings() {
    events.emplace_back(std::string(ProgressLevelChangedName));
    events.emplace_back(std::string(XPChangedName));
}

bool GlobalEventsSettings::ValidateAll() const {
    // An unedited asset answers false without its rows being read.
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

void GlobalEventsSettings::Save() {
    AppendIfMissing(events, ProgressLevelChangedName, NameOf);
    AppendIfMissing(events, XPChangedName, NameOf);
    BrennicSystemSettings::Save();
}

bool GlobalEventsSettings::ValidateStrings() const {
    return ValidateStringsBase(events, NameOf);
}

bool GlobalEventsSettings::ValidateDuplicate() const {
    return ValidateDuplicateBase(events, NameOf);
}

}  // namespace Brennic
