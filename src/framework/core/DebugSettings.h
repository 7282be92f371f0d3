#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// What the filtered log lets through (Settings/DebugSettings): info and warning lines at all, the framework
// services' trace lines, and two word filters. Error lines pass whatever these say.
namespace Brennic {

struct ConsoleModeElement {
    bool enabled = false;
    std::string key;

    static void DescribeFields(Engine::Fields<ConsoleModeElement>& fields) {
        fields.Add("enabled", &ConsoleModeElement::enabled);
        fields.Add("key", &ConsoleModeElement::key);
    }
};

class DebugSettings : public StaticSettingsAsset<DebugSettings> {
public:
    bool enableConsole = true;
    bool enableBrennicMessages = false;
    bool enableFilter = false;
    std::vector<ConsoleModeElement> keywords;
    bool enableExceptFilter = false;
    std::vector<std::string> consoleExceptWords;

    static void DescribeFields(Engine::Fields<DebugSettings>& fields) {
        fields.Add("enableConsole", &DebugSettings::enableConsole);
        fields.Add("enableBrennicMessages", &DebugSettings::enableBrennicMessages);
        fields.Add("enableFilter", &DebugSettings::enableFilter);
        fields.Add("keywords", &DebugSettings::keywords);
        fields.Add("enableExceptFilter", &DebugSettings::enableExceptFilter);
        fields.Add("consoleExceptWords", &DebugSettings::consoleExceptWords);
    }
};

}  // namespace Brennic
