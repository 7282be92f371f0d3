/*
 * Runs the consent dialog over the two consent flags of the data manager. `Show` copies the stored
 * flags into the toggles and opens the first step. `AcceptAll` and `SaveChoices` each write both
 * flags and end in `Leave`, which hides the screen and runs the pending callback. Until then a
 * flipped switch changes the toggle alone, not the stored consent.
 */
#include "services/bramblet/GdprManager.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVDataManager.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

void GdprManager::DescribeFields(Engine::Fields<GdprManager>& fields) {
    fields.Add("screen", &GdprManager::_screen);
    fields.Add("introStep", &GdprManager::_introStep);
    fields.Add("optionsStep", &GdprManager::_optionsStep);
    fields.Add("analyticsToggle", &GdprManager::_analyticsToggle);
    fields.Add("adsToggle", &GdprManager::_adsToggle);
    fields.Add("acceptButton", &GdprManager::_acceptButton);
    fields.Add("optionsButton", &GdprManager::_optionsButton);
    fields.Add("saveButton", &GdprManager::_saveButton);
    fields.Add("policyButton", &GdprManager::_policyButton);
}

void GdprManager::OnCreated() {
    BaseManager::OnCreated();
    // A button that is not set in the scene data is skipped, and its action is then not offered.
    if (Engine::Button* accept = _acceptButton.TryGet()) accept->OnClick.Subscribe(this, &GdprManager::AcceptAll);
    if (Engine::Button* options = _optionsButton.TryGet()) options->OnClick.Subscribe(this, &GdprManager::ShowOptions);
    if (Engine::Button* save = _saveButton.TryGet()) save->OnClick.Subscribe(this, &GdprManager::SaveChoices);
    if (Engine::Button* policy = _policyButton.TryGet()) policy->OnClick.Subscribe(this, &GdprManager::OpenPolicy);
}

bool GdprManager::IsShown() const {
    Engine::SceneObject* screen = _screen.TryGet();
    return screen && screen->IsActiveSelf();
}

void GdprManager::Show(std::function<void()> action) {
    TVDataManager& data = GetRootManager()->GetDataManager();
    _analyticsToggle->SetIsOnWithoutNotify(data.GetGdprAnalytics());
    _adsToggle->SetIsOnWithoutNotify(data.GetGdprAds());
    // One callback is held at a time: a second `Show` before the player leaves replaces the first
    // one's callback.
    _action = std::move(action);
    _introStep->SetActive(true);
    _optionsStep->SetActive(false);
    _screen->SetActive(true);
}

void GdprManager::ShowOptions() {
    _introStep->SetActive(false);
    _optionsStep->SetActive(true);
}

void GdprManager::AcceptAll() {
    TVDataManager& data = GetRootManager()->GetDataManager();
    data.SetGdprAnalytics(true);
    data.SetGdprAds(true);
    Leave();
}

void GdprManager::SaveChoices() {
    TVDataManager& data = GetRootManager()->GetDataManager();
    // Both flags are stored before `Leave`, so the callback already reads the new choices.
    data.SetGdprAnalytics(_analyticsToggle->IsOn());
    data.SetGdprAds(_adsToggle->IsOn());
    Leave();
}

void GdprManager::Leave() {
    if (Engine::SceneObject* screen = _screen.TryGet()) screen->SetActive(false);
    // The member is emptied before the call, so the callback may open the screen again and the
    // action it passes to `Show` is not wiped afterwards. An empty action is skipped.
    if (auto action = std::exchange(_action, nullptr)) action();
}

void GdprManager::OpenPolicy() {
    if (TVConfig* config = TVConfig::GetInstance()) Engine::Sdk::Get().OpenWebPage(config->PrivacyPolicyUrl);
}

}  // namespace Tarvell::Bramblet
