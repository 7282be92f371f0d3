/*
 * Keeps the current language's texts in a map that SetLanguage replaces as a whole and Get reads.
 * Keys without a text collect in a second set, which both limits the warnings and owns the strings
 * returned for them.
 */
#include "engine/content/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/FieldContext.h"
#include "engine/core/Log.h"

namespace Engine {

void Localization::SetLanguage(std::string_view language) {
    if (language == _language) return;
    std::string relativePath = ContentFile::GetRelativePath(std::string("strings/").append(language), ".json");
    nlohmann::json source = ContentFile::ReadJson(relativePath);
    std::string file = ContentFile::GetDisplayName(relativePath);
    if (!source.is_object()) FieldContext(file, "", "").FailExpected("an object of texts by key", source);
    // Filled aside and moved in once every entry has passed, so a throw above or in the loop
    // leaves the old texts in place.
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts;
    for (auto& [key, value] : source.items()) {
        if (!value.is_string()) FieldContext(file, "", key).FailExpected("a string", value);
        texts.emplace(key, value.get<std::string>());
    }
    _texts = std::move(texts);
    _missing.clear();
    _language = std::string(language);
    // Comes last so that handlers calling Get already see the new texts.
    OnLanguageChanged.Invoke();
}

const std::string& Localization::Get(std::string_view key) {
    auto found = _texts.find(key);
    if (found != _texts.end()) return found->second;
    auto missing = _missing.find(key);
    if (missing != _missing.end()) return *missing;
    Log::Warning("The language \"{}\" has no text for \"{}\"", _language, key);
    // The set owns this copy, and growing an unordered_set doesn't move its elements, so
    // references handed out earlier survive later misses.
    return *_missing.emplace(key).first;
}

}  // namespace Engine
