#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sdk/AdMediation.h"

// The advertisement network the game ships with: it reaches nothing outside the machine and shows the game's own
// house advertisement. A load takes `LoadSeconds` of frame time; a full-screen advertisement covers the screen
// with a countdown of `CountdownSeconds` and a close button, and a rewarded one pays only when the countdown has
// run out before the player closes it. The banner is a strip at the bottom of the screen and the mediation debugger
// a plain screen of what the network knows. The screens are templates under content/templates/sdk/; they count in
// frame time, which runs while the game's time scale is 0.
//
// Every answer is posted to the start of a later frame. `SetFaults` makes it misbehave as real networks do: loads
// that fail, displays that fail, and hidden and reward answers reported twice.
namespace Engine {

class SceneObject;
class Button;
class Text;

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr float LoadSeconds = 0.5f;
    static constexpr float CountdownSeconds = 5;
    static constexpr double HouseAdRevenue = 0;  // the game's own advertisement earns nothing

    struct Faults {
        bool failLoad = false;
        bool failDisplay = false;
        bool reportTwice = false;
    };

    LocalAdMediation();
    ~LocalAdMediation() override;

    void SetFaults(const Faults& faults) { _faults = faults; }

    void SetAccountKey(std::string_view key) override;
    void SetUserId(std::string_view userId) override { _userId = userId; }
    void SetVerboseLogging(bool enabled) override { _verbose = enabled; }
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool consent) override { _hasConsent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { _ageRestricted = restricted; }

    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;

    void LoadInterstitial(std::string_view adUnitId) override { Load(adUnitId, false); }
    [[nodiscard]] bool IsInterstitialReady(std::string_view adUnitId) const override;
    void ShowInterstitial(std::string_view adUnitId) override { Show(adUnitId, false); }
    void LoadRewarded(std::string_view adUnitId) override { Load(adUnitId, true); }
    [[nodiscard]] bool IsRewardedReady(std::string_view adUnitId) const override;
    void ShowRewarded(std::string_view adUnitId) override { Show(adUnitId, true); }

    void ShowMediationDebugger() override;

    // What is on screen: null when it is not.
    [[nodiscard]] SceneObject* GetFullScreenAd() const { return _fullScreen.TryGet(); }
    [[nodiscard]] SceneObject* GetBannerScreen() const { return _banner.TryGet(); }
    [[nodiscard]] SceneObject* GetDebuggerScreen() const { return _debugger.TryGet(); }
    [[nodiscard]] bool IsBannerShown() const;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        std::string id;
        bool rewarded = false;
        UnitState state = UnitState::Idle;
        float loadLeft = 0;
    };

    void Load(std::string_view adUnitId, bool rewarded);
    void Show(std::string_view adUnitId, bool rewarded);
    void Step();
    void StepCountdown(float step);
    void CloseFullScreen();
    void CloseDebugger();
    void RefreshDebugger();
    [[nodiscard]] Unit& FindOrAddUnit(std::string_view adUnitId, bool rewarded);
    [[nodiscard]] const Unit* FindUnit(std::string_view adUnitId, bool rewarded) const;
    [[nodiscard]] AdInfo MakeInfo(const std::string& adUnitId, std::string_view placement) const;
    [[nodiscard]] static SceneObject& MakeScreen(std::string_view templatePath);
    // Raises an answer at the start of the next frame, unless this network is gone by then.
    template <class F>
    void Post(F answer);
    template <class F>
    void PostReported(F answer);

    std::shared_ptr<LocalAdMediation*> _alive;
    int _frameCallback = 0;
    Faults _faults;
    bool _accountKeySet = false;
    std::string _userId;
    bool _verbose = false;
    bool _initialized = false;
    bool _initializing = false;
    bool _hasConsent = false;
    bool _ageRestricted = false;

    std::string _bannerUnit;
    std::string _bannerPlacement;
    bool _bannerShown = false;
    Ref<SceneObject> _banner;

    std::vector<Unit> _units;
    std::string _showingUnit;
    bool _showingRewarded = false;
    bool _rewardPaid = false;
    float _countdown = 0;
    Ref<SceneObject> _fullScreen;
    Ref<SceneObject> _debugger;
};

}  // namespace Engine
