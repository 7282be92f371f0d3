/*
 * Keeps the root TVManager in the application's static storage and passes calls on to the managers
 * it refers to. OnCreated registers the root and OnDestroyed removes it, so GetInstance gives null
 * outside that span. The game's reports share one flag: OnGameStarted opens a game and
 * OnGameFinished closes it, and analytics, the stored game count and the data manager are told
 * just when the flag changes. The getters hand out references and throw when the link is not set.
 */
#include "services/bramblet/TVManager.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/storage/Preferences.h"
#include "services/bramblet/ABTestingManager.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/GdprManager.h"
#include "services/bramblet/I18nManager.h"
#include "services/bramblet/MmpManager.h"
#include "services/bramblet/SettingManager.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVDataManager.h"

namespace Tarvell::Bramblet {

namespace {
struct InstanceHolder {
    Engine::Ref<TVManager> instance;
};
// Application::Get() needs a running application, so GetInstance, which may be asked without one,
// checks TryGet first.
Engine::Ref<TVManager>& Instance() {
    return Engine::Application::Get().GetStatic<InstanceHolder>().instance;
}

// The name goes into the error text and plays no part in the lookup.
template <class T>
T& Require(const Engine::Ref<T>& manager, std::string_view name) {
    if (T* found = manager.TryGet()) return *found;
    throw Engine::InvalidOperationError(fmt::format("[Bramblet] The root manager has no {}", name));
}
}  // namespace

void TVManager::DescribeFields(Engine::Fields<TVManager>& fields) {
    fields.Add("adsManager", &TVManager::_adsManager);
    fields.Add("analyticsManager", &TVManager::_analyticsManager);
    fields.Add("dataManager", &TVManager::_dataManager);
    fields.Add("gdprManager", &TVManager::_gdprManager);
    fields.Add("i18nManager", &TVManager::_i18nManager);
    fields.Add("mmpManager", &TVManager::_mmpManager);
    fields.Add("abTestingManager", &TVManager::_abTestingManager);
    fields.Add("settingManager", &TVManager::_settingManager);
}

TVManager* TVManager::GetInstance() {
    Engine::Application* application = Engine::Application::TryGet();
    return application ? Instance().TryGet() : nullptr;
}

void TVManager::SetInstance(TVManager& manager) {
    // The first manager wins: a second one created while the first lives does not replace it.
    if (!Instance()) Instance() = Engine::Ref<TVManager>(&manager);
}

void TVManager::OnCreated() {
    SetInstance(*this);
}

void TVManager::OnDestroyed() {
    // A manager that never became the root must not clear the link to the one that did.
    if (Instance().TryGet() == this) Instance() = {};
}

void TVManager::OnGameStarted(int level) {
    if (_hasGameStarted) return;
    _hasGameStarted = true;
    GetAnalyticsManager().GameStarted(level);
    Engine::Preferences& preferences = Engine::Application::Get().GetPreferences();
    // A missing key reads as 0, so the first game stores 1. The count covers started games,
    // whether or not they are finished.
    preferences.SetInt(PLAYER_GAME_COUNT, preferences.GetInt(PLAYER_GAME_COUNT, 0) + 1);
}

void TVManager::OnGameFinished(bool levelComplete, float score) {
    static_cast<void>(score);  // the game reports no score
    // Reports of start, start, finish, finish therefore give one started and one finished game.
    if (!_hasGameStarted) return;
    _hasGameStarted = false;
    GetAnalyticsManager().GameFinished(levelComplete);
    GetDataManager().IncrementLevelPlayed(levelComplete);
}

TVConfig& TVManager::GetConfig() const {
    if (TVConfig* config = TVConfig::GetInstance()) return *config;
    throw Engine::InvalidOperationError("[Bramblet] content/Settings/TVConfig.json does not exist");
}

AdsManager& TVManager::GetAdsManager() const {
    return Require(_adsManager, "ads manager");
}
AnalyticsManager& TVManager::GetAnalyticsManager() const {
    return Require(_analyticsManager, "analytics manager");
}
TVDataManager& TVManager::GetDataManager() const {
    return Require(_dataManager, "data manager");
}
GdprManager& TVManager::GetGdprManager() const {
    return Require(_gdprManager, "consent screen");
}
I18nManager& TVManager::GetI18nManager() const {
    return Require(_i18nManager, "language manager");
}
MmpManager& TVManager::GetMmpManager() const {
    return Require(_mmpManager, "attribution manager");
}
ABTestingManager& TVManager::GetABTestingManager() const {
    return Require(_abTestingManager, "A/B test manager");
}
SettingManager& TVManager::GetSettingManager() const {
    return Require(_settingManager, "settings panel");
}

}  // namespace Tarvell::Bramblet
