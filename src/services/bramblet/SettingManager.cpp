/*
 * Connects the settings panel's buttons to the other managers, which it reaches through the root
 * manager. Setup has two stages: `OnCreated` writes the version text, and `OnStarted` looks at the
 * language list and subscribes the remaining buttons. A language click goes to the language
 * manager and a privacy click to the advertisement manager.
 */
#include "services/bramblet/SettingManager.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/bramblet/ABTestingManager.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/I18nManager.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

void SettingManager::DescribeFields(Engine::Fields<SettingManager>& fields) {
    fields.Add("panel", &SettingManager::_panel);
    fields.Add("bClose", &SettingManager::_bClose);
    fields.Add("bDataPrivacy", &SettingManager::_bDataPrivacy);
    fields.Add("bLang", &SettingManager::_bLang);
    fields.Add("bVersion", &SettingManager::_bVersion);
    fields.Add("langFlag", &SettingManager::_langFlag);
    fields.Add("panelBts", &SettingManager::_panelBts);
    fields.Add("tVersion", &SettingManager::_tVersion);
}

// Works without a root manager too: the sample is then left out, as it is when the player's sample
// is empty.
std::string SettingManager::MakeVersionText() {
    std::string text = "v" + std::string(GRIDFRONT_VERSION) + "  sdk" + std::string(TVConfig::VERSION);
    if (TVManager* root = TVManager::GetInstance()) {
        const std::string& sample = root->GetABTestingManager().GetPlayerSample();
        if (!sample.empty()) text += " (" + sample + ")";
    }
    return text;
}

void SettingManager::OnCreated() {
    BaseManager::OnCreated();
    // Hidden until `OnStarted` has counted the languages.
    _bLang->GetObject().SetActive(false);
    _tVersion->SetText(MakeVersionText());
    _bVersion->OnClick.Subscribe(this, &SettingManager::OnVersionClick);
}

void SettingManager::OnStarted() {
    // With no language or just one there is nothing to switch to, so the button and its
    // `_panelBts` object are hidden and no click handler is attached.
    bool severalLanguages = GetRootManager()->GetI18nManager().GetLanguages().size() > 1;
    _bLang->GetObject().SetActive(severalLanguages);
    if (Engine::SceneObject* buttons = _panelBts.TryGet()) buttons->SetActive(severalLanguages);
    if (severalLanguages) {
        ShowFlag();
        _bLang->OnClick.Subscribe(this, &SettingManager::OnLanguageClick);
    }
    _bClose->OnClick.Subscribe(this, &SettingManager::Hide);
    _bDataPrivacy->OnClick.Subscribe(this, &SettingManager::OnDataPrivacyClick);
}

void SettingManager::Show() {
    _panel->SetActive(true);
}
void SettingManager::Hide() {
    _panel->SetActive(false);
}
bool SettingManager::IsShown() const {
    // Accepts an unset panel and answers false, whereas `Show` and `Hide` need the panel to be
    // set.
    return _panel && _panel->IsActiveSelf();
}

void SettingManager::OnVersionClick() {
    double now = Engine::Application::Get().GetTime().GetTime();
    // The start value of -1e9 puts the first click far outside the limit, so it cannot count as a
    // second tap.
    if (now - _versionLastClick < DoubleTapSeconds) Engine::Sdk::Get().GetAdMediation().ShowMediationDebugger();
    // Every click starts a new gap: clicks at 10.0, 10.2 and 10.4 seconds open the debugger on the
    // second and again on the third.
    _versionLastClick = now;
}

void SettingManager::OnLanguageClick() {
    GetRootManager()->GetI18nManager().NextLanguages();
    // Comes after the switch because `ShowFlag` asks for the flag of the language then in use.
    ShowFlag();
}

void SettingManager::ShowFlag() {
    std::string flag = GetRootManager()->GetI18nManager().GetCurrentStrite();
    // When the current language has no flag, or is not listed, the image keeps the sprite it had.
    if (Engine::Image* image = _langFlag.TryGet(); image && !flag.empty()) image->SetSprite(flag);
}

void SettingManager::OnDataPrivacyClick() {
    GetRootManager()->GetAdsManager().DisplayGDPR();
}

}  // namespace Tarvell::Bramblet
