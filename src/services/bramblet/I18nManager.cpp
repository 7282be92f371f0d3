/*
 * Moves the game through the listed languages. The current language is not kept here: it is read
 * from `Engine::Localization` each time, and `FindCurrent` turns it into a position in the list.
 * `OnCreated` restores the stored choice, and `NextLanguages` sets, stores and announces a new
 * one.
 */
#include "services/bramblet/I18nManager.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/content/Localization.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace Tarvell::Bramblet {

namespace {
Engine::Localization& GetLocalization() {
    return Engine::Application::Get().GetStatic<Engine::Localization>();
}
}  // namespace

void I18nManager::Language::DescribeFields(Engine::Fields<Language>& fields) {
    fields.Add("code", &Language::code);
    fields.Add("flag", &Language::flag);
}

void I18nManager::DescribeFields(Engine::Fields<I18nManager>& fields) {
    fields.Add("languages", &I18nManager::_languages);
}

void I18nManager::OnCreated() {
    BaseManager::OnCreated();
    Engine::Application& application = Engine::Application::Get();
    if (!application.HasStorage()) return;
    std::string stored = application.GetPreferences().GetString(LanguageKey);
    for (const Language& language : _languages) {
        // A stored code that is no longer in the list matches nothing and is ignored; one that is
        // already in use is not set a second time.
        if (language.code != stored || stored == GetLocalization().GetLanguage()) continue;
        try {
            GetLocalization().SetLanguage(stored);
        } catch (const Engine::ContentError& error) {
            // A `ContentError` ends as a warning, so the manager's creation goes on without the
            // stored choice.
            Engine::Log::Warning("[Bramblet][I18n] The language {} could not be set: {}", stored, error.what());
        }
    }
}

const std::string& I18nManager::GetCurrentLanguage() const {
    return GetLocalization().GetLanguage();
}

int I18nManager::FindCurrent() const {
    for (size_t index = 0; index < _languages.size(); ++index) {
        if (_languages[index].code == GetCurrentLanguage()) return static_cast<int>(index);
    }
    return -1;
}

std::string I18nManager::GetCurrentStrite() const {
    int current = FindCurrent();
    return current < 0 ? std::string() : _languages[static_cast<size_t>(current)].flag;
}

void I18nManager::NextLanguages() {
    if (_languages.empty()) return;
    // With three languages, position 2 gives 3 % 3 = 0, back to the first. An unlisted current
    // language gives -1 + 1 = 0, also the first. The return above keeps the divisor from being
    // zero.
    size_t next = static_cast<size_t>(FindCurrent() + 1) % _languages.size();
    const std::string& code = _languages[next].code;
    GetLocalization().SetLanguage(code);  // the localized labels follow its event
    Engine::Application& application = Engine::Application::Get();
    if (application.HasStorage()) application.GetPreferences().SetString(LanguageKey, code);
    // Raised last, so a listener finds the new language already set and, where there is storage,
    // stored.
    OnLanguageChanged.Invoke();
}

}  // namespace Tarvell::Bramblet
