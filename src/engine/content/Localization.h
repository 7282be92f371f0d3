#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Event.h"

// The player's language and its texts, read from content/strings/<language>.json, {"key": "text", ...}. An
// application static. A key that the language lacks reads as the key itself, with one warning per key, so that a
// missing text shows on screen instead of stopping the game. Texts returned stay valid until the language changes.
namespace Engine {

class Localization {
public:
    // Reads the language's file; a missing or wrong file is a ContentError, and the language stays as it was.
    void SetLanguage(std::string_view language);
    // Empty until a language is set.
    [[nodiscard]] const std::string& GetLanguage() const { return _language; }
    [[nodiscard]] const std::string& Get(std::string_view key);

    Event<> OnLanguageChanged;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::string _language;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _texts;
    // The keys already warned about; they are also what `Get` returns for them.
    std::unordered_set<std::string, Hash, std::equal_to<>> _missing;
};

}  // namespace Engine
