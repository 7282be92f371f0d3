/*
 * Runs the local advertisements and the local store on their real screens, pressing buttons
 * through their click events, and checks which web addresses are opened. The fixture turns the
 * advertisement events into words in one list, so a test compares the whole sequence of answers,
 * its order and its repeats. Requests are answered in later frames, which is why the tests run
 * frames or seconds between asking and comparing.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalStore.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/fixtures/TestApplication.h"

namespace {

using Engine::AdInfo;

// The game's content, linked beside the test program, holds the screens.
std::filesystem::path GameContent() {
    // On Linux this link names the running program, so the content is found whatever the working
    // directory is. A failure to read it throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}
using Engine::LocalAdMediation;

class LocalAdMediationTest : public ::testing::Test {
protected:
    static constexpr const char* Unit = "rewarded-unit";

    LocalAdMediationTest() {
        app.Get().GetScenes().CreateScene("Test");
        ads.Rewarded.OnLoaded.Subscribe([this](const std::string&, const AdInfo&) { answers.push_back("loaded"); });
        ads.Rewarded.OnLoadFailed.Subscribe(
            [this](const std::string&, const std::string&) { answers.push_back("load failed"); });
        ads.Rewarded.OnDisplayed.Subscribe(
            [this](const std::string&, const AdInfo&) { answers.push_back("displayed"); });
        ads.Rewarded.OnDisplayFailed.Subscribe(
            [this](const std::string&, const std::string&) { answers.push_back("display failed"); });
        ads.Rewarded.OnHidden.Subscribe([this](const std::string&, const AdInfo&) { answers.push_back("hidden"); });
        ads.OnRewardReceived.Subscribe([this](const std::string&, const AdInfo&) { answers.push_back("reward"); });
    }

    // The extra tenth of a second takes the load past its end, since showing needs a loaded
    // advertisement; the two frames let the answer to the show request arrive.
    void LoadAndShow() {
        ads.LoadRewarded(Unit);
        app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
        ads.ShowRewarded(Unit);
        app.RunFrames(2);
    }
    // Finds the button by its path in the screen's content and fires its event directly, without
    // pointer input. The assertion leaves only this helper, so the calling test goes on after a
    // failure. The frames at the end deliver the hidden answer.
    void PressClose() {
        Engine::SceneObject* screen = ads.GetFullScreenAd();
        ASSERT_NE(screen, nullptr);
        screen->FindChild("Panel/CloseButton")->GetComponent<Engine::Button>()->OnClick.Invoke();
        app.RunFrames(2);
    }

    Testing::TestApplication app{GameContent()};
    // Declared after `app`, so it is destroyed before the application whose frames bring its
    // answers.
    LocalAdMediation ads;
    std::vector<std::string> answers;
};

TEST_F(LocalAdMediationTest, AWatchedAdvertisementPaysAfterItsCountdownAndAnswersOnLaterFrames) {
    ads.LoadRewarded(Unit);
    EXPECT_TRUE(answers.empty());
    app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ads.IsRewardedReady(Unit));

    ads.ShowRewarded(Unit);
    EXPECT_EQ(answers.size(), 1u);  // nothing inside the request
    // The countdown runs in frame time, also while the game's time stands still.
    app.Get().GetTime().SetTimeScale(0);
    // With the time scale at zero the game's clock stands still, so from here on only unscaled
    // frame time can move the countdown.
    app.RunFrames(2);
    auto* number = ads.GetFullScreenAd()->FindChild("Panel/Countdown/Number")->GetComponent<Engine::Text>();
    EXPECT_EQ(number->GetText(), "5");
    app.RunSeconds(LocalAdMediation::CountdownSeconds);
    PressClose();
    // The reward must come before the hidden answer, so a listener to the latter already knows
    // whether the advertisement paid.
    EXPECT_EQ(answers, (std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}));
    EXPECT_EQ(ads.GetFullScreenAd(), nullptr);
    EXPECT_FALSE(ads.IsRewardedReady(Unit));  // shown once, then loaded again
}

TEST_F(LocalAdMediationTest, ClosingBeforeTheCountdownEndsEarnsNothing) {
    LoadAndShow();
    // Two frames have already run in LoadAndShow, so slightly less than a second is left. Closing
    // works even so; it just brings no reward.
    app.RunSeconds(LocalAdMediation::CountdownSeconds - 1);
    PressClose();
    EXPECT_EQ(answers, (std::vector<std::string>{"loaded", "displayed", "hidden"}));
}

TEST_F(LocalAdMediationTest, FaultsFailLoadsAndDisplaysAndRepeatAnswers) {
    ads.SetFaults({.failLoad = true});
    ads.LoadRewarded(Unit);
    app.RunSeconds(LocalAdMediation::LoadSeconds + 0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"load failed"});
    EXPECT_FALSE(ads.IsRewardedReady(Unit));

    answers.clear();
    // Replaces the whole set of faults: the load that failed above now succeeds, and only the
    // display fails.
    ads.SetFaults({.failDisplay = true});
    LoadAndShow();
    EXPECT_EQ(answers, (std::vector<std::string>{"loaded", "display failed"}));
    EXPECT_EQ(ads.GetFullScreenAd(), nullptr);

    answers.clear();
    ads.SetFaults({.reportTwice = true});
    LoadAndShow();
    app.RunSeconds(LocalAdMediation::CountdownSeconds + 0.1);
    PressClose();
    // The fault repeats the reward and the hidden answer but not "loaded" or "displayed", so a
    // listener that pays out on each reward event would pay twice here.
    EXPECT_EQ(answers, (std::vector<std::string>{"loaded", "displayed", "reward", "reward", "hidden", "hidden"}));
}

TEST_F(LocalAdMediationTest, ShowingWithoutALoadedAdvertisementFailsToDisplay) {
    // Asking too early neither throws nor goes unanswered: the failure comes as an ordinary event
    // in the next frame.
    ads.ShowRewarded(Unit);
    app.RunFrames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"display failed"});
}

TEST_F(LocalAdMediationTest, TheBannerAndTheDebuggerShowAndHide) {
    ads.CreateBanner("banner-unit", Engine::BannerPosition::BottomCenter);
    // Creating a banner only prepares it; showing it is a separate call.
    EXPECT_FALSE(ads.IsBannerShown());
    ads.ShowBanner("banner-unit");
    EXPECT_TRUE(ads.IsBannerShown());
    ads.HideBanner("banner-unit");
    EXPECT_FALSE(ads.IsBannerShown());
    // Hiding keeps the screen and makes it inactive, so the pointer is still valid here.
    EXPECT_FALSE(ads.GetBannerScreen()->IsActiveSelf());

    ads.SetAccountKey("a-secret-key");
    ads.ShowMediationDebugger();
    app.RunFrames(1);
    Engine::SceneObject* debugger = ads.GetDebuggerScreen();
    ASSERT_NE(debugger, nullptr);
    // Refers to the text held by the screen, so it has to be checked before the close button
    // removes that screen.
    const std::string& state = debugger->FindChild("Panel/State")->GetComponent<Engine::Text>()->GetText();
    EXPECT_NE(state.find("Account key: set"), std::string::npos);
    // The screen may tell that a key is set but must not print the key itself.
    EXPECT_EQ(state.find("a-secret-key"), std::string::npos);
    debugger->FindChild("Panel/CloseButton")->GetComponent<Engine::Button>()->OnClick.Invoke();
    // No frame runs after the click, so the debugger is gone as soon as its button is pressed.
    EXPECT_EQ(ads.GetDebuggerScreen(), nullptr);
}

TEST(LocalStoreTest, APurchaseIsConfirmedOrDeclinedOnItsScreenAndAnswersOnce) {
    Testing::TestApplication app{GameContent()};
    app.Get().GetScenes().CreateScene("Test");
    Engine::LocalStore store;
    std::vector<std::string> answers;
    // The two callbacks write differently: success puts the word before the product, failure puts
    // the product before its reason.
    auto completed = [&](const std::string& id) { answers.push_back("completed " + id); };
    auto failed = [&](const std::string& id, const std::string& reason) { answers.push_back(id + " " + reason); };

    store.Purchase({"pack100", "100 BANKNOTES", "FREE"}, completed, failed);
    // Asked while the first purchase is open, so it is refused and the screen keeps showing the
    // first product.
    store.Purchase({"pack30", "30 BANKNOTES", "FREE"}, completed, failed);
    Engine::SceneObject* screen = store.GetConfirmationScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->FindChild("Panel/Product")->GetComponent<Engine::Text>()->GetText(), "100 BANKNOTES");
    EXPECT_NE(screen->FindChild("Panel/Notice")->GetComponent<Engine::Text>()->GetText().find("NO MONEY IS CHARGED"),
              std::string::npos);
    auto* buy = screen->FindChild("Panel/Buy")->GetComponent<Engine::Button>();
    buy->OnClick.Invoke();
    // A second press before any frame has run must not complete the purchase again, and the button
    // must outlive the first press.
    buy->OnClick.Invoke();
    app.RunFrames(2);
    // The refusal stands first because it was settled before the button was pressed.
    EXPECT_EQ(answers, (std::vector<std::string>{"pack30 PurchaseInProgress", "completed pack100"}));

    answers.clear();
    store.Purchase({"pack30", "30 BANKNOTES", "FREE"}, completed, failed);
    store.GetConfirmationScreen()->FindChild("Panel/Cancel")->GetComponent<Engine::Button>()->OnClick.Invoke();
    app.RunFrames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"pack30 UserCancelled"});
    EXPECT_FALSE(store.IsPurchasing());
}

TEST(SdkTest, OnlyWebAddressesAreOpened) {
    Testing::TestApplication app;
    std::vector<std::string> opened;
    // Takes the place of the real browser, so nothing opens during the test; the list shows which
    // addresses got through.
    Engine::Sdk::Get().SetBrowser([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    // The refused ones have another scheme, no host, a space, a user name before the host, a line
    // break, or nothing at all.
    for (const Case& test :
         {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https://example.org/a b", false}, Case{"https://user@example.org", false},
          Case{"HTTPS://example.org\n", false}, Case{"", false}}) {
        EXPECT_EQ(Engine::Sdk::Get().OpenWebPage(test.url), test.opens) << test.url;
    }
    // Refused addresses must not reach the browser at all, which the false result alone would not
    // show.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
}

}  // namespace
