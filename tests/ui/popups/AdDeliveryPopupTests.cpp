// The offer of an advertisement parcel, over its own template: what it shows for each content, and that each offer is
// answered once whatever the buttons and the network do.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NoticePopupsFixture.h"
#include "data/settings/SpawningSettings.h"
#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "field/spawning/IAdsSpawner.h"
#include "ui/popups/AdDeliveryPopup.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A parcel on the field that counts what the offer tells it.
class CountingParcel final : public Engine::Component, public IAdsSpawner {
public:
    // The meaning of the number depends on the content it is offered with: 30 reads as an amount,
    // "x30", for Pills, and 4 reads as "Level 4" for a unit.
    [[nodiscard]] Brennic::BigInteger GetValueParam() const override { return value; }
    // Counters and not flags, so that a parcel answered twice shows up as 2.
    void OnSuccess() override { ++successes; }
    void OnFailure() override { ++failures; }

    Brennic::BigInteger value = 30;
    int successes = 0;
    int failures = 0;
};

// A tap goes through the bridge to the popup, and the popup answers the parcel with OnSuccess or
// OnFailure. Button 0 declines, button 1 asks for an advertisement and button 2 closes without an
// answer. An advertisement pays only when ads.Finish reports it, by the number of its request
// counted from 0. Images 0 and 1 show whether advertisements are available, and image 2 is the
// icon of the content.
class AdDeliveryPopupTests : public NoticePopupsFixture {
protected:
    AdDeliveryPopupTests() {
        // The settings and the template are written before Start, whose bindings load the settings
        // and create the popup. There is no row for UnitAds, which is why that content shows no
        // icon.
        WriteContent("Settings/SpawningSettings.json", R"({"_adRewardIcons": [
            {"Type": "UpgradeCurrencyAds", "Sprite": "sprites/pills_pack_1"},
            {"Type": "SoftCurrencyAds", "Sprite": "sprites/coin"}]})");
        UseTemplate("AdDelivery");
        Start([](Engine::Container& c) {
            c.BindInstance(*SpawningSettings::GetInstance()).AsSelf();
            c.Bind<AdDeliveryPopup>().AsSelf().As<Engine::IInitializable>().Eager();
        });
        // Sent after Start, because the event system is fetched from the container that Start sets
        // up.
        Get<Brennic::GlobalEventsSystem>().Invoke(Brennic::GlobalEventType::ReturnToMain);
    }

    // The scene object owns the parcel and the caller only gets a reference. Each call makes a new
    // object, so one test can have several parcels on the field.
    CountingParcel& MakeParcel(Brennic::BigInteger value) {
        auto& parcel = GetGameScene().CreateObject("Parcel").AddComponent<CountingParcel>();
        parcel.value = std::move(value);
        return parcel;
    }
    // The popup handles the tap inside this call, so its refusal of a content comes out of here as
    // an exception.
    void Tap(CountingParcel& parcel, SpawnerContentType type) {
        Get<SpawningForAdsBridge>().OnSpawnerClick(parcel, type);
    }
    [[nodiscard]] Engine::UiPopup& Popup() { return Find(AdDeliveryPopup::PopupName); }
    // Looks at the image's own switch and not at its parents', so it can be asked while the popup
    // is still on its way in.
    [[nodiscard]] bool ImageShown(int index) { return Popup().GetImage(index).IsActiveSelf(); }
};

TEST_F(AdDeliveryPopupTests, EachContentShowsItsNameAmountAndIcon) {
    struct Case {
        SpawnerContentType type;
        Brennic::BigInteger value;
        const char* name;
        const char* amount;
        const char* icon;  // empty: the content has no icon row
    };
    // Large amounts are shortened to two decimals and a suffix: 1234567 becomes 1.23 M, and 999990
    // followed by twelve zeros becomes 999.99 AA. A unit's value is a level and is written out as
    // it is.
    const Case cases[] = {
        {SpawnerContentType::UpgradeCurrencyAds, 30, "Pills", "x30", "sprites/pills_pack_1"},
        {SpawnerContentType::SoftCurrencyAds, 1234567, "Coins", "x1.23 M", "sprites/coin"},
        {SpawnerContentType::SoftCurrencyAds, Brennic::BigInteger("999990000000000000"), "Coins", "x999.99 AA",
         "sprites/coin"},
        {SpawnerContentType::UnitAds, 4, "Hero", "Level 4", ""},
    };
    for (const Case& c : cases) {
        CountingParcel& parcel = MakeParcel(c.value);
        Tap(parcel, c.type);
        RunUntilShown(AdDeliveryPopup::PopupName);
        EXPECT_EQ(LabelOf(Popup(), 0), c.name);
        EXPECT_EQ(LabelOf(Popup(), 1), c.amount);
        // The unit comes after contents that do have an icon, so this also proves that the image
        // of an earlier offer is switched off again.
        EXPECT_EQ(ImageShown(2), *c.icon != '\0') << c.name;
        if (*c.icon) EXPECT_EQ(Popup().GetImage(2).GetComponent<Engine::Image>()->GetSprite(), c.icon);
        // Each round has to close its offer, since an open offer is not replaced by the next tap.
        Press(Popup(), 2);
        RunUntilHidden(AdDeliveryPopup::PopupName);
        EXPECT_EQ(parcel.failures + parcel.successes, 0) << "closing leaves the parcel as it was";
    }
    EXPECT_THAT(Get<CurrentUiWindow>().GetPopups(), IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(AdDeliveryPopupTests, AnOfferOfAnotherContentIsRefusedAndNothingShows) {
    CountingParcel& parcel = MakeParcel(5);
    EXPECT_THROW(Tap(parcel, SpawnerContentType::Tool), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Tap(parcel, SpawnerContentType::None), Engine::ArgumentOutOfRangeError);
    // A few frames give a popup that was wrongly queued the time to appear before its absence is
    // checked.
    _app.RunFrames(3);
    EXPECT_TRUE(Popup().IsHidden());
    EXPECT_THAT(Get<CurrentUiWindow>().GetPopups(), IsEmpty());
    // The content is a valid one here, so only the value can be refused: 3000000000 is above
    // 2147483647, the largest signed 32-bit number.
    EXPECT_THROW((void)AdDeliveryPopup::MakeOfferTexts(SpawnerContentType::UnitAds, Brennic::BigInteger("3000000000")),
                 Engine::ArgumentOutOfRangeError)
        << "a tier beyond 32 bits is no tier";
}

TEST_F(AdDeliveryPopupTests, TheAvailabilityImagesFollowTheAdvertisements) {
    // Set before the tap, so the popup has to read the state as it opens. The later SetAvailable
    // calls check that an offer already open follows each change, with no frame run in between.
    ads.available = false;
    CountingParcel& parcel = MakeParcel(30);
    Tap(parcel, SpawnerContentType::UpgradeCurrencyAds);
    EXPECT_FALSE(ImageShown(0));
    EXPECT_TRUE(ImageShown(1));
    ads.SetAvailable(true);
    EXPECT_TRUE(ImageShown(0));
    EXPECT_FALSE(ImageShown(1));
    ads.SetAvailable(false);
    EXPECT_FALSE(ImageShown(0));
    EXPECT_TRUE(ImageShown(1));
}

TEST_F(AdDeliveryPopupTests, AWatchedAdvertisementDeliversOnceHoweverOftenItIsReportedOrTheButtonsArePressed) {
    CountingParcel& parcel = MakeParcel(30);
    Tap(parcel, SpawnerContentType::UpgradeCurrencyAds);
    RunUntilShown(AdDeliveryPopup::PopupName);
    Press(Popup(), 1);
    Press(Popup(), 1);
    // Both presses must have made a request, because the test goes on to report request 0 and
    // request 1 separately.
    ASSERT_EQ(ads.GetRequestCount(), 2u);
    EXPECT_TRUE(Popup().IsShown()) << "the offer waits for the advertisement";
    ads.Finish(0);
    EXPECT_EQ(parcel.successes, 1);
    // The hide has begun but not ended, which is the state in which the following reports and
    // presses must have no effect.
    EXPECT_EQ(Popup().GetState(), Engine::WindowState::Hiding);

    // During the hide, and after it: a second report, the other request, and every button.
    ads.Finish(0);
    ads.Finish(1);
    // Button 0 would count a failure if the offer could still be answered, so this press covers a
    // decline after a delivery.
    Press(Popup(), 0);
    Press(Popup(), 1);
    RunUntilHidden(AdDeliveryPopup::PopupName);
    // The same late report once more, now that the popup is fully hidden.
    ads.Finish(1);
    EXPECT_EQ(parcel.successes, 1);
    EXPECT_EQ(parcel.failures, 0);
    EXPECT_THAT(Get<CurrentUiWindow>().GetPopups(), IsEmpty());
    EXPECT_FALSE(Get<CurrentUiWindow>().MainIsHide());
}

TEST_F(AdDeliveryPopupTests, ADeclineRemovesTheParcelOnceAndALateAdvertisementPaysNothing) {
    CountingParcel& parcel = MakeParcel(30);
    Tap(parcel, SpawnerContentType::UpgradeCurrencyAds);
    RunUntilShown(AdDeliveryPopup::PopupName);
    // Leaves a request pending, so that its advertisement can finish after the decline.
    Press(Popup(), 1);
    Press(Popup(), 0);
    // This second press lands while the popup is hiding and must not count another failure.
    Press(Popup(), 0);
    EXPECT_EQ(parcel.failures, 1);
    // Reported before the hide is over, when the popup might still remember the parcel.
    ads.Finish(0);
    RunUntilHidden(AdDeliveryPopup::PopupName);
    EXPECT_EQ(parcel.failures, 1);
    EXPECT_EQ(parcel.successes, 0);
}

TEST_F(AdDeliveryPopupTests, AnAdvertisementNotWatchedThroughLeavesTheOfferOpenAndAnOfferOpenIsNotReplaced) {
    CountingParcel& first = MakeParcel(30);
    CountingParcel& second = MakeParcel(5);
    Tap(first, SpawnerContentType::UpgradeCurrencyAds);
    RunUntilShown(AdDeliveryPopup::PopupName);
    Press(Popup(), 1);  // never reported watched
    _app.RunFrames(30);
    EXPECT_TRUE(Popup().IsShown());

    // A different content and a different parcel: had the offer been replaced, the name would read
    // "Hero" and the second parcel would be the one to deliver.
    Tap(second, SpawnerContentType::UnitAds);
    EXPECT_EQ(LabelOf(Popup(), 0), "Pills") << "the offer on screen stays";
    EXPECT_THAT(Get<CurrentUiWindow>().GetPopups(), ElementsAre("Ad Delivery"));
    Press(Popup(), 1);
    // Request 0 was never finished, so the second press made request 1, and that is the one
    // reported.
    ads.Finish(1);
    EXPECT_EQ(first.successes, 1) << "the parcel that was offered delivers";
    EXPECT_EQ(second.successes, 0);
}

TEST_F(AdDeliveryPopupTests, AClosedOfferCanBeTakenUpAgainAndTheBackButtonClosesWithoutAnswering) {
    CountingParcel& parcel = MakeParcel(30);
    Tap(parcel, SpawnerContentType::UpgradeCurrencyAds);
    RunUntilShown(AdDeliveryPopup::PopupName);
    // The back button stands for button 2, the one that closes, and so never counts as a decline.
    EXPECT_EQ(Popup().GetBackButton(), 2);
    Press(Popup(), Popup().GetBackButton());
    RunUntilHidden(AdDeliveryPopup::PopupName);
    // Closing has to release the offer, otherwise this tap would be ignored as one made over an
    // open popup.
    Tap(parcel, SpawnerContentType::UpgradeCurrencyAds);
    RunUntilShown(AdDeliveryPopup::PopupName);
    Press(Popup(), 0);
    EXPECT_EQ(parcel.failures, 1);
    EXPECT_EQ(parcel.successes, 0);
}

}  // namespace
}  // namespace Gameplay::Testing
