/*
 * Runs the publisher layer inside a test application and checks what it leaves behind: log lines,
 * preferences, the JSON record in the data folder and the texts of its settings panel. Most tests
 * make the layer with MakeLayer, act through its managers or press its buttons, and compare.
 * Whatever the layer must find as it starts is stored or configured before MakeLayer, and one
 * layer is destroyed and given a frame before the next is made. The last test makes no layer and
 * looks only at the values of the shipped configuration.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "services/BrambletFixture.h"
#include "services/analytics/TvlSdkAnalyticsHelper.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/I18nManager.h"
#include "services/bramblet/SettingManager.h"
#include "services/bramblet/TVDataManager.h"

namespace Gameplay::Testing {
namespace {

using Tarvell::Bramblet::AnalyticsManager;
using Tarvell::Bramblet::TVManager;

// Both helpers ask the application and not the layer, so they work before MakeLayer and after the
// layer has been destroyed.
class PublisherServicesTest : public BrambletFixture {
protected:
    [[nodiscard]] Engine::Preferences& Preferences() { return app.Get().GetPreferences(); }
    [[nodiscard]] std::filesystem::path RecordPath() {
        return app.Get().GetDataFolder().GetFilePath(AnalyticsManager::FileName);
    }
};

TEST_F(PublisherServicesTest, OneGameIsOpenAtATimeAndTheReportsReachTheLogAndTheRecord) {
    MakeLayer();
    TvlSdkAnalyticsHelper analytics;
    analytics.LevelFinish(true);  // nothing started: not counted
    EXPECT_EQ(Root().GetDataManager().GetLevelsPlayed(), 0);
    analytics.LevelStart(3);
    // Level 3 is still open here, so this start must change nothing: the game count stays 1, and
    // the one game in the session is level 3, not 4.
    analytics.LevelStart(4);
    EXPECT_EQ(Preferences().GetInt(TVManager::PLAYER_GAME_COUNT), 1);
    analytics.LevelFinish(true);
    EXPECT_TRUE(app.GetLog().Contains("[Analytics]LevelStart 3"));
    EXPECT_TRUE(app.GetLog().Contains("[Analytics]LevelFinish True"));
    EXPECT_FALSE(Root().HasGameStarted());
    EXPECT_EQ(Root().GetDataManager().GetLevelsPlayed(), 1);
    EXPECT_EQ(Root().GetDataManager().GetLevelsWon(), 1);

    const auto& games = Root().GetAnalyticsManager().GetSession().games;
    // Asserted rather than expected, because the lines below index the first game and must not run
    // on an empty list.
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].level, 3);
    EXPECT_TRUE(games[0].finished);
    EXPECT_TRUE(games[0].won);
}

TEST_F(PublisherServicesTest, TheRecordStaysOnThisMachineBoundedAndOnlyWithConsent) {
    MakeLayer();
    AnalyticsManager& analytics = Root().GetAnalyticsManager();
    // Twenty more than the bound, so the record must hold exactly MaxRecords of them. The check is
    // on the number kept, not on which ones were dropped.
    for (size_t index = 0; index < AnalyticsManager::MaxRecords + 20; ++index) analytics.AddRewardedRevenue({});
    // Flush writes at once; without it the record would reach the file only after the write delay.
    analytics.Flush();
    std::string text;
    ASSERT_TRUE(Engine::AtomicFile::TryRead(RecordPath(), text));
    auto json = nlohmann::json::parse(text);
    ASSERT_EQ(json["data"].size(), 1u);
    EXPECT_EQ(json["data"][0]["ads_rewarded"].size(), AnalyticsManager::MaxRecords);

    // Past sessions are kept up to the bound, the oldest dropped.
    nlohmann::json many = {{"data", nlohmann::json::array()}};
    // The keys tell the age: "0" is the oldest. MaxSessions + 5 stored sessions and the running
    // one make MaxSessions + 6, so the six oldest, "0" to "5", have to go and "6" comes first.
    for (size_t index = 0; index < AnalyticsManager::MaxSessions + 5; ++index) {
        many["data"].push_back({{"key", std::to_string(index)}});
    }
    Engine::AtomicFile::Write(RecordPath(), many.dump());
    // The new file is already in place, and the end of the first layer must not write its own
    // session over it, or the keys checked below would be lost.
    layer->Destroy();
    app.RunFrames(1);
    MakeLayer();
    Root().GetAnalyticsManager().Count("banner_click");
    Root().GetAnalyticsManager().Flush();
    ASSERT_TRUE(Engine::AtomicFile::TryRead(RecordPath(), text));
    json = nlohmann::json::parse(text);
    ASSERT_EQ(json["data"].size(), AnalyticsManager::MaxSessions);
    EXPECT_EQ(json["data"][0]["key"], "6");

    // Declined: nothing more is written.
    Root().GetDataManager().SetGdprAnalytics(false);
    Root().GetAnalyticsManager().Count("banner_click");
    // No flush is asked for, so the wait is made longer than the write delay: a write that had
    // been put off would have happened by then and changed the text.
    app.RunSeconds(AnalyticsManager::WriteDelaySeconds + 1);
    std::string after;
    ASSERT_TRUE(Engine::AtomicFile::TryRead(RecordPath(), after));
    EXPECT_EQ(after, text);
}

TEST_F(PublisherServicesTest, UnreadableStoredJsonGivesTheDefault) {
    // Cut off in the middle, and written before there is a layer to read it. The end of the test
    // expects no past sessions from it and a file at the corrupt path.
    Engine::AtomicFile::Write(RecordPath(), "{\"data\": [ broken");
    // Four ways to be wrong: no JSON at all, an array instead of an object, an object whose value
    // is no number, and a complete object with more text after it, which would parse only inside a
    // larger object.
    for (const char* stored : {"not json", "[1, 2]", "{\"a\": \"x\"}", "{}, \"data\": 5"}) {
        Preferences().SetString("TV_DATA_EXTRA_REVENUE", stored);
        MakeLayer();
        EXPECT_TRUE(Root().GetDataManager().GetExtraRevenue().empty()) << stored;
        layer->Destroy();
        app.RunFrames(1);
    }
    Preferences().SetString("TV_DATA_EXTRA_REVENUE", "{\"house\": 1.5}");
    MakeLayer();
    EXPECT_EQ(Root().GetDataManager().GetExtraRevenue().at("house"), 1.5);
    EXPECT_TRUE(Root().GetAnalyticsManager().GetPastSessions().empty());
    EXPECT_TRUE(std::filesystem::exists(Engine::AtomicFile::GetCorruptPath(RecordPath())));
}

TEST_F(PublisherServicesTest, WatchedAdvertisementsCountTheirMilestones) {
    MakeLayer();
    Tarvell::Bramblet::TVDataManager& data = Root().GetDataManager();
    for (int count = 0; count < 5; ++count) data.IncrementInterstitialsNb();
    const auto& events = Root().GetAnalyticsManager().GetSession().events;
    // Each milestone is an event of its own, counted once when the total reaches it: five
    // advertisements give 1 for the first and 1 for the fifth, not 5, and nothing for the second.
    EXPECT_EQ(events.at("1_interstitials_watched"), 1);
    EXPECT_EQ(events.at("5_interstitials_watched"), 1);
    EXPECT_FALSE(events.contains("2_interstitials_watched"));
}

TEST_F(PublisherServicesTest, TheSettingsPanelShowsVersionsOpensTheDebuggerOnADoubleTapAndSwitchesLanguage) {
    MakeLayer();
    Tarvell::Bramblet::SettingManager& settings = Root().GetSettingManager();
    settings.Show();
    app.RunFrames(1);
    Engine::SceneObject& window = *layer->FindChild("Settings/Panel/Window");
    EXPECT_EQ(window.FindChild("Version/Caption")->GetComponent<Engine::Text>()->GetText(),
              std::string("v") + GRIDFRONT_VERSION + "  sdk1.32.2");

    struct Tap {
        double gap;
        bool opens;
    };
    // The slow pair goes first because nothing here closes the debugger again: after the quick
    // pair has opened it, a check that it is absent could not pass.
    for (Tap tap : {Tap{0.5, false}, Tap{0.2, true}}) {
        Press(window, "Version");
        app.RunSeconds(tap.gap);
        Press(window, "Version");
        EXPECT_EQ(Network().GetDebuggerScreen() != nullptr, tap.opens) << tap.gap;
        // Keeps the second tap of one pair from counting as the first of the next; the first case
        // shows that half a second is too long for a double tap.
        app.RunSeconds(0.5);
    }

    // Two languages: the button shows; the last wraps to the first, and the labels follow.
    ASSERT_TRUE(window.FindChild("PanelBts")->IsActiveSelf());
    // The same Text is read after each switch, so the label has to change in place.
    Engine::Text* title = window.FindChild("Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->GetText(), "SETTINGS");
    Press(window, "PanelBts/Language");
    EXPECT_EQ(Root().GetI18nManager().GetCurrentLanguage(), "fr");
    EXPECT_EQ(title->GetText(), "PARAMÈTRES");
    EXPECT_EQ(Root().GetI18nManager().GetCurrentStrite(), "sprites/flag_fr");
    Press(window, "PanelBts/Language");
    EXPECT_EQ(Root().GetI18nManager().GetCurrentLanguage(), "en");
    EXPECT_EQ(Preferences().GetString(Tarvell::Bramblet::I18nManager::LanguageKey), "en");

    Press(window, "CloseButton");
    EXPECT_FALSE(settings.IsShown());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(PublisherServicesTest, ThePlayersSampleShowsInTheVersionOnlyWhenThereIsOne) {
    // Set before the layer is made, so that it starts with the sample. With no sample the text
    // ends at the SDK version, as the settings panel test expects.
    Config().ABSamples = {"blue"};
    MakeLayer();
    EXPECT_EQ(Tarvell::Bramblet::SettingManager::MakeVersionText(),
              std::string("v") + GRIDFRONT_VERSION + "  sdk1.32.2 (blue)");
}

}  // namespace
}  // namespace Gameplay::Testing

namespace Gameplay::Testing {
namespace {

TEST(ShippedPublisherSettingsTest, RewardedAdvertisementsAreOnTheBannerWaitsAndTheKeyAndAddressAreWellFormed) {
    ::Testing::TestApplication app{GameContent()};
    // The fixture is not used here, so the test registers the content types itself before it asks
    // for the configuration.
    RegisterGameContent(app.Get().GetStatic<Engine::ContentTypes>());
    const Tarvell::Bramblet::TVConfig* config = Tarvell::Bramblet::TVConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->AndroidRewarded.empty());
    EXPECT_FALSE(config->BannerDisplayOnInit);
    EXPECT_GT(config->InterstitialInterval, 0);
    // Only the form of the key is checked, its length and its characters; find_first_not_of gives
    // npos when no character falls outside the set.
    ASSERT_EQ(config->SdkKey.size(), 86u);
    EXPECT_EQ(config->SdkKey.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_TRUE(Engine::Sdk::IsWebAddress(config->PrivacyPolicyUrl));
    EXPECT_TRUE(config->PrivacyPolicyUrl.starts_with("https://"));
}

}  // namespace
}  // namespace Gameplay::Testing
