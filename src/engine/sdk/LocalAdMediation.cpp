/*
 * Plays an advertisement network offline: requests change local state, and their answers go
 * through Post, apart from the call that caused them. An interstitial or rewarded unit goes from
 * Idle to Loading, Ready, Showing and back to Idle; Load and Show start the moves, Step finishes
 * loading by elapsed time, and CloseFullScreen ends a showing. Both full-screen formats share one
 * screen, one countdown and one reward flag, so a showing has to end before the next begins. Fault
 * switches make loads or displays fail, or some answers come twice.
 */
#include "engine/sdk/LocalAdMediation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
constexpr std::string_view HouseAdTemplate = "templates/sdk/HouseAd";
constexpr std::string_view BannerTemplate = "templates/sdk/Banner";
constexpr std::string_view DebuggerTemplate = "templates/sdk/MediationDebugger";
constexpr std::string_view NetworkName = "House";
constexpr std::string_view FullScreenPlacement = "HOUSE_FULL_SCREEN";
constexpr std::string_view CountryCode = "ZZ";  // the user-assigned code: this network knows no country

// An absent object and an object without a Text end alike, in a ContentError naming the root and
// the path, so a template whose layout drifts from these paths fails on first use.
void SetText(SceneObject& root, std::string_view path, std::string_view text) {
    SceneObject* object = root.FindChild(path);
    Text* label = object ? object->GetComponent<Text>() : nullptr;
    if (!label) throw ContentError(fmt::format("{} has no text at \"{}\"", root.GetName(), path));
    label->SetText(text);
}

Button& FindButton(SceneObject& root, std::string_view path) {
    SceneObject* object = root.FindChild(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) throw ContentError(fmt::format("{} has no button at \"{}\"", root.GetName(), path));
    return *button;
}

std::string_view Describe(bool value) {
    return value ? "yes" : "no";
}
}  // namespace

// The shared pointer holds only the address of this object and goes with it. Posted answers keep a
// weak reference to it, so one that runs after destruction finds nothing to lock and is dropped.
LocalAdMediation::LocalAdMediation() : _alive(std::make_shared<LocalAdMediation*>(this)) {
    _frameCallback = Application::Get().AddFrameCallback(FramePhase::Input, [this] { Step(); });
}

LocalAdMediation::~LocalAdMediation() {
    // The callback captures this object and must not outlive it; the application may already be
    // gone, hence TryGet.
    if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_frameCallback);
    for (Ref<SceneObject>* screen : {&_fullScreen, &_banner, &_debugger}) {
        if (SceneObject* object = screen->TryGet()) object->Destroy();
    }
}

template <class F>
void LocalAdMediation::Post(F answer) {
    std::weak_ptr<LocalAdMediation*> alive = _alive;
    Application::Get().Post([alive, answer = std::move(answer)]() mutable {
        if (auto self = alive.lock()) answer(**self);
    });
}

template <class F>
void LocalAdMediation::PostReported(F answer) {
    // Copied here, since the answer may be needed for the second post below.
    Post(answer);
    if (_faults.reportTwice) Post(std::move(answer));
}

void LocalAdMediation::SetAccountKey(std::string_view key) {
    // The key is a credential: only whether one was given is kept, for the debugger's screen.
    _accountKeySet = !key.empty();
}

void LocalAdMediation::Initialize() {
    // The first flag covers the time after the answer, the second the time until it, so repeated
    // calls raise OnInitialized once.
    if (_initialized || _initializing) return;
    _initializing = true;
    if (_verbose) Log::Info("[LocalAds] starting for user {}", _userId);
    Post([](LocalAdMediation& self) {
        self._initializing = false;
        self._initialized = true;
        AdMediationConfiguration configuration;
        configuration.consentDialogState = AdMediationConfiguration::ConsentDialogState::Applies;
        configuration.countryCode = std::string(CountryCode);
        self.OnInitialized.Invoke(configuration);
    });
}

AdInfo LocalAdMediation::MakeInfo(const std::string& adUnitId, std::string_view placement) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.networkName = std::string(NetworkName);
    info.networkPlacement = std::string(placement);
    info.placement = std::string(placement);
    info.creativeId = "gridfront-house-1";
    info.revenue = HouseAdRevenue;
    return info;
}

SceneObject& LocalAdMediation::MakeScreen(std::string_view templatePath) {
    auto source = Application::Get().GetStatic<Assets>().LoadNow<Template>(templatePath);
    SceneObject& screen = Instantiate(*source, nullptr);
    Application::Get().GetScenes().KeepAcrossLoads(screen);
    return screen;
}

// The banner

void LocalAdMediation::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    static_cast<void>(position);  // the house banner always sits at the bottom
    _bannerUnit = adUnitId;
    // Unit and placement are read when the answer runs: a placement set right after this call is
    // already in OnLoaded.
    Post([](LocalAdMediation& self) {
        self.Banner.OnLoaded.Invoke(self._bannerUnit, self.MakeInfo(self._bannerUnit, self._bannerPlacement));
    });
}

void LocalAdMediation::SetBannerPlacement(std::string_view adUnitId, std::string_view placement) {
    if (adUnitId == _bannerUnit) _bannerPlacement = placement;
}

void LocalAdMediation::ShowBanner(std::string_view adUnitId) {
    // Showing a shown banner does nothing, so it is not paid again; hiding and showing it again
    // is.
    if (adUnitId != _bannerUnit || _bannerShown) return;
    _bannerShown = true;
    if (!_banner) {
        SceneObject& banner = MakeScreen(BannerTemplate);
        _banner = Ref<SceneObject>(&banner);
        // Subscribed only when the screen is built. HideBanner keeps the screen, and subscribing
        // on later shows would report one click several times.
        FindButton(banner, "Strip").OnClick.Subscribe([this] {
            Post([](LocalAdMediation& self) {
                self.Banner.OnClicked.Invoke(self._bannerUnit, self.MakeInfo(self._bannerUnit, self._bannerPlacement));
            });
        });
    }
    _banner->SetActive(true);
    Post([](LocalAdMediation& self) {
        self.Banner.OnRevenuePaid.Invoke(self._bannerUnit, self.MakeInfo(self._bannerUnit, self._bannerPlacement));
    });
}

void LocalAdMediation::HideBanner(std::string_view adUnitId) {
    if (adUnitId != _bannerUnit) return;
    _bannerShown = false;
    if (SceneObject* banner = _banner.TryGet()) banner->SetActive(false);
}

bool LocalAdMediation::IsBannerShown() const {
    return _bannerShown && _banner;
}

// Full-screen formats

LocalAdMediation::Unit& LocalAdMediation::FindOrAddUnit(std::string_view adUnitId, bool rewarded) {
    for (Unit& unit : _units) {
        // One id may stand for both formats, each with its own record and state.
        if (unit.id == adUnitId && unit.rewarded == rewarded) return unit;
    }
    _units.push_back({std::string(adUnitId), rewarded});
    return _units.back();
}

const LocalAdMediation::Unit* LocalAdMediation::FindUnit(std::string_view adUnitId, bool rewarded) const {
    for (const Unit& unit : _units) {
        if (unit.id == adUnitId && unit.rewarded == rewarded) return &unit;
    }
    return nullptr;
}

bool LocalAdMediation::IsInterstitialReady(std::string_view adUnitId) const {
    const Unit* unit = FindUnit(adUnitId, false);
    return unit && unit->state == UnitState::Ready;
}

bool LocalAdMediation::IsRewardedReady(std::string_view adUnitId) const {
    const Unit* unit = FindUnit(adUnitId, true);
    return unit && unit->state == UnitState::Ready;
}

void LocalAdMediation::Load(std::string_view adUnitId, bool rewarded) {
    Unit& unit = FindOrAddUnit(adUnitId, rewarded);
    // A unit that is loading, ready or on screen ignores the call, and no event answers it.
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    unit.loadLeft = LoadSeconds;
}

void LocalAdMediation::Show(std::string_view adUnitId, bool rewarded) {
    Unit& unit = FindOrAddUnit(adUnitId, rewarded);
    std::string id = unit.id;
    // A pointer to member names the event set without tying it to this object; the posted answer
    // applies it to the instance it is handed.
    AdFormatEvents LocalAdMediation::* format =
        rewarded ? &LocalAdMediation::Rewarded : &LocalAdMediation::Interstitial;
    std::string reason;
    // The checks run in this order, so showing a unit that is already on screen gives the first
    // reason, and its state stays at Showing.
    if (unit.state != UnitState::Ready)
        reason = "No advertisement is loaded";
    else if (_fullScreen)
        reason = "Another advertisement is on screen";
    else if (_faults.failDisplay)
        reason = "The advertisement could not be displayed";
    if (!reason.empty()) {
        if (unit.state == UnitState::Ready) unit.state = UnitState::Idle;  // a failed display uses the advertisement up
        Post([format, id, reason](LocalAdMediation& self) { (self.*format).OnDisplayFailed.Invoke(id, reason); });
        return;
    }

    unit.state = UnitState::Showing;
    // Id and format are remembered for CloseFullScreen and StepCountdown, which are not told which
    // unit is up.
    _showingUnit = id;
    _showingRewarded = rewarded;
    _rewardPaid = false;
    _countdown = CountdownSeconds;
    SceneObject& screen = MakeScreen(HouseAdTemplate);
    _fullScreen = Ref<SceneObject>(&screen);
    FindButton(screen, "Panel/CloseButton").OnClick.Subscribe([this] { CloseFullScreen(); });
    FindButton(screen, "Panel/PlayButton").OnClick.Subscribe([this, format, id] {
        Post([format, id](LocalAdMediation& self) {
            (self.*format).OnClicked.Invoke(id, self.MakeInfo(id, FullScreenPlacement));
        });
    });
    // A zero step writes the opening texts without using up time; it reads the screen, countdown
    // and format set above.
    StepCountdown(0);
    Post([format, id](LocalAdMediation& self) {
        AdInfo info = self.MakeInfo(id, FullScreenPlacement);
        (self.*format).OnDisplayed.Invoke(id, info);
        (self.*format).OnRevenuePaid.Invoke(id, info);
    });
}

void LocalAdMediation::CloseFullScreen() {
    SceneObject* screen = _fullScreen.TryGet();
    if (!screen) return;
    screen->Destroy();
    // Cleared at once because Destroy waits for the end of the frame: a second click finds no
    // screen, and another advertisement may be shown meanwhile.
    _fullScreen = {};
    if (Unit* unit = const_cast<Unit*>(FindUnit(_showingUnit, _showingRewarded))) unit->state = UnitState::Idle;
    // Copied, as a new Show may overwrite the member before the answer runs.
    std::string id = _showingUnit;
    AdFormatEvents LocalAdMediation::* format =
        _showingRewarded ? &LocalAdMediation::Rewarded : &LocalAdMediation::Interstitial;
    // Closing early is accepted: OnHidden then comes without a reward, which StepCountdown posts
    // only at zero.
    PostReported([format, id](LocalAdMediation& self) {
        (self.*format).OnHidden.Invoke(id, self.MakeInfo(id, FullScreenPlacement));
    });
}

void LocalAdMediation::StepCountdown(float step) {
    SceneObject* screen = _fullScreen.TryGet();
    if (!screen) return;
    _countdown = std::max(0.0f, _countdown - step);
    bool done = _countdown <= 0;
    // Rounded up so that the number stays at 1 until time is out: 2.3 seconds left shows 3, 0.1
    // shows 1, and 0 clears the text.
    SetText(*screen, "Panel/Countdown/Number", done ? "" : fmt::format("{}", static_cast<int>(std::ceil(_countdown))));
    if (SceneObject* tick = screen->FindChild("Panel/Countdown/Done")) tick->SetActive(done);
    if (_showingRewarded) {
        SetText(*screen, "Panel/Status", done ? "REWARD EARNED! CLOSE TO COLLECT" : "WATCH TO THE END FOR YOUR REWARD");
    } else {
        SetText(*screen, "Panel/Status", done ? "THANKS FOR WATCHING" : "ADVERTISEMENT");
    }
    if (done && _showingRewarded && !_rewardPaid) {
        _rewardPaid = true;
        std::string id = _showingUnit;
        PostReported(
            [id](LocalAdMediation& self) { self.OnRewardReceived.Invoke(id, self.MakeInfo(id, FullScreenPlacement)); });
    }
}

void LocalAdMediation::Step() {
    // Unscaled time, so loading and countdown go on while the game's own time is slowed or paused.
    float step = Application::Get().GetTime().GetUnscaledDeltaTime();
    for (Unit& unit : _units) {
        if (unit.state != UnitState::Loading) continue;
        unit.loadLeft -= step;
        if (unit.loadLeft > 0) continue;
        std::string id = unit.id;
        AdFormatEvents LocalAdMediation::* format =
            unit.rewarded ? &LocalAdMediation::Rewarded : &LocalAdMediation::Interstitial;
        // The fault is read when the load ends, so switching it while a unit loads still counts.
        if (_faults.failLoad) {
            unit.state = UnitState::Idle;
            Post([format, id](LocalAdMediation& self) {
                (self.*format).OnLoadFailed.Invoke(id, "No fill: the test network was told to fail");
            });
        } else {
            unit.state = UnitState::Ready;
            // Posted rather than raised here: a listener that loads a new id adds to _units, which
            // must not happen during this loop.
            Post([format, id](LocalAdMediation& self) {
                (self.*format).OnLoaded.Invoke(id, self.MakeInfo(id, FullScreenPlacement));
            });
        }
    }
    // The call that reaches zero is the last one, so StepCountdown has to write the final texts
    // and post the reward in it.
    if (_fullScreen && _countdown > 0) StepCountdown(step);
    if (_debugger) RefreshDebugger();
}

// The mediation debugger

void LocalAdMediation::ShowMediationDebugger() {
    if (_debugger) return;
    SceneObject& screen = MakeScreen(DebuggerTemplate);
    _debugger = Ref<SceneObject>(&screen);
    FindButton(screen, "Panel/CloseButton").OnClick.Subscribe([this] { CloseDebugger(); });
    RefreshDebugger();
}

void LocalAdMediation::CloseDebugger() {
    if (SceneObject* screen = _debugger.TryGet()) screen->Destroy();
    _debugger = {};
}

// Expects an open screen: Step tests for one first, and ShowMediationDebugger sets it just before.
void LocalAdMediation::RefreshDebugger() {
    SceneObject& screen = *_debugger;
    auto stateName = [](const Unit* unit) -> std::string_view {
        if (!unit) return "not requested";
        switch (unit->state) {
            case UnitState::Idle: return "idle";
            case UnitState::Loading: return "loading";
            case UnitState::Ready: return "ready";
            case UnitState::Showing: return "on screen";
        }
        return "";
    };
    std::string lines = fmt::format(
        "Network: house advertisements, offline\nStarted: {}\nAccount key: {}\nUser consent: {}\nAge restricted: {}\n"
        "Verbose log: {}",
        Describe(_initialized), _accountKeySet ? "set" : "missing", Describe(_hasConsent), Describe(_ageRestricted),
        Describe(_verbose));
    SetText(screen, "Panel/State", lines);

    // Before CreateBanner this reads "Banner -: not created"; afterwards it gives the unit with
    // shown or hidden.
    std::string units = fmt::format("Banner {}: {}", _bannerUnit.empty() ? "-" : _bannerUnit,
                                    _bannerUnit.empty() ? "not created" : (_bannerShown ? "shown" : "hidden"));
    for (const Unit& unit : _units) {
        units += fmt::format("\n{} {}: {}", unit.rewarded ? "Rewarded" : "Interstitial", unit.id, stateName(&unit));
    }
    SetText(screen, "Panel/Units", units);
}

}  // namespace Engine
