/*
 * Decides for each message whether it reaches the engine log. The settings are fetched anew at
 * each call, so a change to the loaded asset counts from the next line on.
 */
#include "framework/core/DebugSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/DebugSettings.h"

namespace Brennic {

namespace {

// Matches a case-sensitive part of the message: an enabled key "Shop" passes "Shop opened" but not
// "shop opened". Empty keys are skipped because `find` would match them everywhere. With no usable
// key nothing passes.
bool PassesKeywordFilter(const DebugSettings& settings, std::string_view message) {
    return std::ranges::any_of(settings.keywords, [&](const ConsoleModeElement& keyword) {
        return keyword.enabled && !keyword.key.empty() && message.find(keyword.key) != std::string_view::npos;
    });
}

bool HitsExceptionWord(const DebugSettings& settings, std::string_view message) {
    return std::ranges::any_of(settings.consoleExceptWords, [&](const std::string& word) {
        return !word.empty() && message.find(word) != std::string_view::npos;
    });
}

}  // namespace

void DebugSystem::Log(std::string_view message, bool isWarning) {
    Engine::Log::Level level = isWarning ? Engine::Log::Level::Warning : Engine::Log::Level::Info;
    const DebugSettings* settings = DebugSettings::GetInstance();
    if (!settings) {
        // Goes straight to the engine log, since `LogWarning` would come back here and recurse
        // without end.
        Engine::Log::Warning("The debug settings (Settings/DebugSettings) are missing: the plain log is used");
        Engine::Log::Write(level, message);
        return;
    }
    if (!settings->enableConsole) return;
    if (settings->enableFilter && !PassesKeywordFilter(*settings, message)) return;
    // Runs last, so an excluded word drops even a line that a keyword let through. Both filters
    // see the message without its prefix.
    if (settings->enableExceptFilter && HitsExceptionWord(*settings, message)) return;
    std::string line(PREFIX_STRING);
    line.append(message);
    Engine::Log::Write(level, line);
}

void DebugSystem::LogError(std::string_view message) {
    Engine::Log::Write(Engine::Log::Level::Error, message);
}

bool DebugSystem::EnableBrennicMessages() {
    const DebugSettings* settings = DebugSettings::GetInstance();
    return settings && settings->enableBrennicMessages;
}

}  // namespace Brennic
