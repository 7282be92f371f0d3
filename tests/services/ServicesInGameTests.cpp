/*
 * Starts the whole game and checks that the services work from inside it: the first level is
 * reported and counted, and a rewarded advertisement asked for through IAdsManager pays. The steps
 * depend on their order, since the advertisement must be loaded before it is shown, and its
 * countdown must be over before it is closed.
 */
#include "engine/app/Application.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsInformationProvider.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/TVManager.h"
#include "ui/hud/GameHudFixture.h"

namespace Gameplay::Testing {
namespace {

class ServicesInGameTest : public GameHudFixture {};

TEST_F(ServicesInGameTest, TheFirstRunReportsItsFirstLevelAndTheRewardedAdvertisementPaysThroughTheGame) {
    StartGame();
    EXPECT_TRUE(app.GetLog().Contains("[Analytics]LevelStart 1"));
    EXPECT_EQ(app.Get().GetPreferences().GetInt(Tarvell::Bramblet::TVManager::PLAYER_GAME_COUNT), 1);
    EXPECT_TRUE(FindGameContainer()->IsBound<AnalyticsInformationProvider>());
    auto& network = static_cast<Engine::LocalAdMediation&>(Engine::Sdk::Get().GetAdMediation());
    EXPECT_FALSE(network.IsBannerShown()) << "the banner waits to be asked for";

    (void)RunUntil([] { return Tarvell::Bramblet::TVManager::GetInstance()->GetAdsManager().IsRewardBasedVideo(); }, 5);
    bool paid = false;
    Get<IAdsManager>().ShowRewarded([&] { paid = true; });
    (void)RunUntil([&] { return network.GetFullScreenAd() != nullptr; }, 1);
    // Read once the advertisement is up, and compared exactly: the countdown runs on while game
    // time does not move at all. After the close button, a few frames bring the payment and set
    // game time going again.
    double frozen = app.Get().GetTime().GetTime();
    app.RunSeconds(Engine::LocalAdMediation::CountdownSeconds + 0.2);
    EXPECT_EQ(app.Get().GetTime().GetTime(), frozen) << "game time stands still during the advertisement";
    network.GetFullScreenAd()->FindChild("Panel/CloseButton")->GetComponent<Engine::Button>()->OnClick.Invoke();
    app.RunFrames(3);
    EXPECT_TRUE(paid);
    EXPECT_GT(app.Get().GetTime().GetTime(), frozen);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
