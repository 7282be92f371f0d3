#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The root of the publisher layer, through which the game reaches it (`TVManager::GetInstance()`): it holds the
// other managers and the configuration, and turns the game's level reports into started and finished games. One game
// is open at a time: a start while one is open and a finish while none is are not counted. A missing manager or
// configuration is an `InvalidOperationError` naming it (the layer is set up wrongly).
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class GdprManager;
class I18nManager;
class MmpManager;
class SettingManager;
class TVConfig;
class TVDataManager;

class TVManager final : public Engine::Component {
public:
    static constexpr std::string_view PLAYER_GAME_COUNT = "TV_PLAYER_GAME_COUNT";
    static constexpr std::string_view VERSION = "0.1.0";

    static void DescribeFields(Engine::Fields<TVManager>& fields);

    // Null before the root manager exists and after it is gone.
    [[nodiscard]] static TVManager* GetInstance();
    // Becomes the root when none is known yet.
    static void SetInstance(TVManager& manager);

    // The game's reports
    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, float score);
    [[nodiscard]] bool HasGameStarted() const { return _hasGameStarted; }

    [[nodiscard]] TVConfig& GetConfig() const;
    [[nodiscard]] AdsManager& GetAdsManager() const;
    [[nodiscard]] AnalyticsManager& GetAnalyticsManager() const;
    [[nodiscard]] TVDataManager& GetDataManager() const;
    [[nodiscard]] GdprManager& GetGdprManager() const;
    [[nodiscard]] I18nManager& GetI18nManager() const;
    [[nodiscard]] MmpManager& GetMmpManager() const;
    [[nodiscard]] ABTestingManager& GetABTestingManager() const;
    [[nodiscard]] SettingManager& GetSettingManager() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<AdsManager> _adsManager;
    Engine::Ref<AnalyticsManager> _analyticsManager;
    Engine::Ref<TVDataManager> _dataManager;
    Engine::Ref<GdprManager> _gdprManager;
    Engine::Ref<I18nManager> _i18nManager;
    Engine::Ref<MmpManager> _mmpManager;
    Engine::Ref<ABTestingManager> _abTestingManager;
    Engine::Ref<SettingManager> _settingManager;
    bool _hasGameStarted = false;
};

}  // namespace Tarvell::Bramblet
