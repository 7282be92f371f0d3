#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/bramblet/BaseManager.h"

// The player's language, chosen among the languages listed here (each with the flag its button shows). The choice
// is kept in the preferences and set again at the next start. Switching goes to the next language of the list, after
// the last to the first; the texts of the game's localized labels change with it.
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

class I18nManager final : public BaseManager {
public:
    struct Language {
        std::string code;  // the name of its file under content/strings/
        std::string flag;  // the sprite of its flag

        static void DescribeFields(Engine::Fields<Language>& fields);
    };

    static constexpr std::string_view LanguageKey = "TV_LANGUAGE";

    static void DescribeFields(Engine::Fields<I18nManager>& fields);

    [[nodiscard]] const std::vector<Language>& GetLanguages() const { return _languages; }
    [[nodiscard]] const std::string& GetCurrentLanguage() const;
    // The flag of the current language; empty when it is not listed.
    [[nodiscard]] std::string GetCurrentStrite() const;
    void NextLanguages();

    Engine::Event<> OnLanguageChanged;

protected:
    void OnCreated() override;

private:
    [[nodiscard]] int FindCurrent() const;

    std::vector<Language> _languages;
};

}  // namespace Tarvell::Bramblet
