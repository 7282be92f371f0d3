/*
 * Plays advertisements from a local network against the ads layer and checks what the game gets
 * back: the answer to a request, the time scale, the banner and the stored consent. A test builds
 * the layer, sends a request, runs frames until the display is up and then presses its close
 * button or lets it fail. Faults set on the network stand for failed loads, failed displays and
 * repeated reports. The time scale is shared with the game, so it must return to its earlier value
 * once a display ends.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "services/BrambletFixture.h"
#include "services/ads/PrototypeAdsManager.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/GdprManager.h"
#include "services/bramblet/TVDataManager.h"

namespace Gameplay::Testing {
namespace {

using Engine::LocalAdMediation;

class AdsManagerTest : public BrambletFixture {
protected:
    // Collects the answers in order, so a test sees a missing or doubled one as well as a wrong
    // one.
    std::vector<bool> answers;
    std::function<void(bool)> Listen() {
        return [this](bool earned) { answers.push_back(earned); };
    }
};

TEST_F(AdsManagerTest, GameTimeStandsStillWhileARewardedAdvertisementShowsAndItPaysOnceWatched) {
    MakeLayer();
    // A scale other than 1 shows that the earlier value is brought back, where resetting to 1
    // would fail the check below.
    app.Get().GetTime().SetTimeScale(0.5f);
    ASSERT_TRUE(Ads().IsRewardBasedVideo());
    EXPECT_TRUE(Ads().ShowRewarded(Listen()));
    app.RunFrames(2);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(Ads().IsRewardedVisible());
    // Game time must not move while the countdown of the advertisement runs to its end, so the
    // countdown cannot depend on the scaled clock.
    double frozenAt = app.Get().GetTime().GetTime();
    app.RunSeconds(Engine::LocalAdMediation::CountdownSeconds + 0.1);
    EXPECT_EQ(app.Get().GetTime().GetTime(), frozenAt);
    PressOnAd("Panel/CloseButton");
    EXPECT_EQ(TimeScale(), 0.5f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Root().GetAnalyticsManager().GetSession().events.at("rewarded_show"), 1);
    EXPECT_EQ(Root().GetDataManager().GetRewardedsNb(), 1);
    EXPECT_EQ(Root().GetAnalyticsManager().GetSession().ads_rewarded.size(), 1u);
}

TEST_F(AdsManagerTest, AnAdvertisementClosedEarlyAnswersFalseWithTimeRunningAgain) {
    MakeLayer();
    // The scale is checked inside the callback, because a check after the press could not tell
    // which of the two came first.
    Ads().ShowRewarded([this](bool earned) {
        EXPECT_EQ(TimeScale(), 1) << "the time scale is back before the answer";
        answers.push_back(earned);
    });
    app.RunSeconds(1);
    PressOnAd("Panel/CloseButton");
    EXPECT_EQ(answers, std::vector<bool>{false});
    // It reloads for the next request.
    app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
    EXPECT_TRUE(Ads().IsRewardBasedVideo());
}

TEST_F(AdsManagerTest, ARepeatedHiddenReportNeitherPaysTwiceNorThawsAFrozenGame) {
    MakeLayer();
    // Makes the network report each event twice; the single answer below shows that the second
    // report is ignored.
    Network().SetFaults({.reportTwice = true});
    Ads().ShowRewarded(Listen());
    app.RunFrames(2);
    WatchToTheEnd();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(TimeScale(), 1);

    // Something else froze the game; a stray hidden report, with no request or display, leaves it frozen.
    app.Get().GetTime().SetTimeScale(0);
    // Invokes the hidden event directly while nothing is on display. Restoring a remembered scale
    // here would unfreeze a game that something else had stopped.
    Network().Rewarded.OnHidden.Invoke(Config().AndroidRewarded, Engine::AdInfo{});
    EXPECT_EQ(TimeScale(), 0);
    // A request without a callback is answered into the void.
    app.Get().GetTime().SetTimeScale(1);
    app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
    Ads().ShowRewarded(nullptr);
    app.RunFrames(2);
    WatchToTheEnd();
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdsManagerTest, NoAdvertisementAnswersAtOnceAndAFailedDisplayAnswersNothing) {
    // Set before the layer is made, so that the very first load fails too.
    Network().SetFaults({.failLoad = true});
    MakeLayer();
    EXPECT_FALSE(Ads().ShowRewarded(Listen()));
    // No frame has run since the request, so the answer must have come from within the call.
    EXPECT_EQ(answers, std::vector<bool>{false});

    // The game's service drops the request silently instead.
    bool paid = false;
    PrototypeAdsManager game;
    EXPECT_TRUE(game.IsRewardedAvailable());
    game.ShowRewarded([&] { paid = true; });
    app.RunFrames(2);
    EXPECT_FALSE(paid);

    // Loads are retried until one succeeds.
    answers.clear();
    // Replaces the earlier faults: failLoad is back to its default, so the next retry can load,
    // and just the display fails.
    Network().SetFaults({.failDisplay = true});
    app.RunSeconds(Tarvell::Bramblet::AdsManager::RetrySeconds + LocalAdMediation::LoadSeconds + 0.2);
    ASSERT_TRUE(Ads().IsRewardBasedVideo());
    EXPECT_TRUE(Ads().ShowRewarded(Listen()));
    app.RunFrames(2);
    // The request was accepted with true, yet its callback is not called when the display fails.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(TimeScale(), 1);
    app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
    EXPECT_TRUE(Ads().IsRewardBasedVideo()) << "reloaded after the failed display";
}

TEST_F(AdsManagerTest, TheFirstInterstitialRequestPassesThroughAndALaterOneShowsAfterTheCoolDown) {
    MakeLayer();
    Ads().delayInterstitialOverride = 1;
    int actions = 0;
    // False means that nothing is shown, but the action still runs at once, so the game is never
    // held up by the cool-down.
    EXPECT_FALSE(Ads().ShowInterstitial([&] { ++actions; }, -1, false));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Ads().ShowInterstitial([&] { ++actions; }, -1, false)) << "still cooling down";
    EXPECT_EQ(actions, 2);
    // The cool-down counts frame time, also while the game is frozen.
    app.Get().GetTime().SetTimeScale(0);
    // Runs past the interval with the scale at 0; a cool-down on scaled time would not have moved.
    app.RunSeconds(Config().InterstitialInterval + 0.1);
    app.Get().GetTime().SetTimeScale(1);

    Engine::SceneObject* overlay = layer->FindChild("Ads/Interstitial");
    EXPECT_TRUE(Ads().ShowInterstitial([&] { ++actions; }, -1, false));
    // With -1 as second argument the overlay stays off, while the request with 0 further down
    // switches it on at once.
    EXPECT_FALSE(overlay->IsActiveSelf());
    app.RunFrames(2);
    EXPECT_EQ(TimeScale(), 0);
    PressOnAd("Panel/CloseButton");
    EXPECT_EQ(actions, 3);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_GT(Ads().GetDelayInterstitial(), 0);

    // Slightly longer than the override of 1 set above, so the next request is ready.
    app.RunSeconds(1.1);
    EXPECT_TRUE(Ads().ShowInterstitial([&] { ++actions; }, 0, false));
    EXPECT_TRUE(overlay->IsActiveSelf());
    app.RunFrames(2);
    PressOnAd("Panel/CloseButton");
    EXPECT_FALSE(overlay->IsActiveSelf());
    EXPECT_EQ(actions, 4);
}

TEST_F(AdsManagerTest, AFailedInterstitialDisplayLetsTheRequestThrough) {
    MakeLayer();
    Ads().delayInterstitialOverride = 0;
    int actions = 0;
    // The first request passes straight through and counts as one action, so the failed display
    // below has to bring the count to 2.
    Ads().ShowInterstitial([&] { ++actions; }, -1, false);
    app.RunSeconds(Config().InterstitialInterval + 0.1);
    Network().SetFaults({.failDisplay = true});
    EXPECT_TRUE(Ads().ShowInterstitial([&] { ++actions; }, 0, false));
    app.RunFrames(2);
    EXPECT_EQ(actions, 2);
    // The overlay must go even though no advertisement was closed, or it would stay over the game.
    EXPECT_FALSE(layer->FindChild("Ads/Interstitial")->IsActiveSelf());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdsManagerTest, TheBannerWaitsToBeAskedForAndComesBackAfterTheConsentScreen) {
    MakeLayer();
    // A new layer starts with the banner hidden until HideBanner(false) is called.
    EXPECT_FALSE(Network().IsBannerShown());
    EXPECT_TRUE(Ads().IsBannerHidden());
    Ads().HideBanner(false);
    EXPECT_TRUE(Network().IsBannerShown());

    Tarvell::Bramblet::GdprManager& consent = Root().GetGdprManager();
    Ads().DisplayGDPR();
    EXPECT_TRUE(consent.IsShown());
    EXPECT_FALSE(Network().IsBannerShown());
    Press(*layer, "Consent/Screen/Intro/Choose");
    auto* adsSwitch = layer->FindChild("Consent/Screen/Options/Ads/Switch")->GetComponent<Engine::Toggle>();
    EXPECT_TRUE(adsSwitch->IsOn()) << "set to the stored choice";
    // Turns off advertisement consent alone, so the stored analytics choice must still be true
    // after saving.
    adsSwitch->SetIsOn(false);
    Press(*layer, "Consent/Screen/Options/Save");
    EXPECT_FALSE(consent.IsShown());
    EXPECT_TRUE(Network().IsBannerShown());
    EXPECT_FALSE(Root().GetDataManager().GetGdprAds());
    EXPECT_TRUE(Root().GetDataManager().GetGdprAnalytics());

    // A hidden banner stays hidden.
    Ads().HideBanner(true);
    Ads().DisplayGDPR();
    Press(*layer, "Consent/Screen/Intro/Accept");
    EXPECT_FALSE(Network().IsBannerShown());
    // The choice was saved as false above, so true here shows that accepting overwrites it.
    EXPECT_TRUE(Root().GetDataManager().GetGdprAds());
}

TEST_F(AdsManagerTest, ThePrivacyPolicyIsOpenedOnlyAsAWebAddress) {
    MakeLayer();
    Ads().DisplayGDPR();
    Press(*layer, "Consent/Screen/Intro/Choose");
    Press(*layer, "Consent/Screen/Options/Policy");
    EXPECT_EQ(opened, std::vector<std::string>{Config().PrivacyPolicyUrl});
    // An address with another scheme must be ignored, so the count stays at the one page opened
    // before.
    Config().PrivacyPolicyUrl = "file:///etc/passwd";
    Press(*layer, "Consent/Screen/Options/Policy");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AdsManagerTest, WithoutAdUnitsNothingStartsAndTheAccountKeyIsNeverLogged) {
    std::string key = Config().SdkKey;
    // Stops the test unless the key has its full length, so the log search below looks for a whole
    // key.
    ASSERT_EQ(key.size(), 86u);
    Config().activeLogs = Tarvell::Bramblet::AdMediation;  // the most talkative
    MakeLayer();
    EXPECT_FALSE(app.GetLog().Contains(key));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
    // The first layer is destroyed and given a frame to go before a second one is built with
    // changed settings.
    layer->Destroy();
    app.RunFrames(1);

    Config().AndroidBanner.clear();
    Config().AndroidInterstitial.clear();
    Config().AndroidRewarded.clear();
    app.GetLog().Clear();
    MakeLayer();
    EXPECT_TRUE(app.GetLog().Contains("[Bramblet][CONFIG][Ads] not init"));
    int actions = 0;
    // Without ad units the request still runs its action and returns false, so the game carries
    // on.
    EXPECT_FALSE(Ads().ShowInterstitial([&] { ++actions; }, -1, true));
    EXPECT_EQ(actions, 1);
    Ads().HideBanner(false);
    EXPECT_FALSE(Network().IsBannerShown());
}

}  // namespace
}  // namespace Gameplay::Testing
