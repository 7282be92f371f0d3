// The banknotes notice: raised however often, it is on screen once, and both its buttons lead back to the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/popups/PopupsFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view Banknotes = NotEnoughHardCurrencyPopup::POPUP_NAME;

class NotEnoughHardCurrencyPopupTests : public PopupsFixture {
protected:
    void SetUp() override { Start(); }
    void Raise(Brennic::GlobalEventType type) { Get<Brennic::GlobalEventsSystem>().Invoke(type); }
};

// The second request comes five frames after the first with no close between them, so a popup that
// queued itself again would leave another entry after the single press on button 0.
TEST_F(NotEnoughHardCurrencyPopupTests, RaisedTwiceItIsListedOnceAndOneCloseLeavesTheFieldUncovered) {
    Raise(Brennic::GlobalEventType::NotEnoughCurrency);
    _app.RunFrames(5);
    Raise(Brennic::GlobalEventType::NotEnoughCurrency);
    EXPECT_THAT(Listed(), ElementsAre(std::string(Banknotes)));
    Settle();
    Press(Banknotes, 0);
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(Get<CurrentUiWindow>().MainIsHide());
}

TEST_F(NotEnoughHardCurrencyPopupTests, TheShopButtonAsksForBanknotesOnceAndTheBackButtonOnlyCloses) {
    int asked = 0;
    Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::NeedMoreHardCurrency, &asked,
                                                 [&asked] { ++asked; });
    Raise(Brennic::GlobalEventType::NotEnoughCurrency);
    Settle();
    PressBack();
    Settle();
    // The back key goes to button 0, which the template names as the back button, so the counter
    // must stay at zero: the request for banknotes belongs to button 1.
    EXPECT_EQ(asked, 0);
    EXPECT_THAT(Listed(), IsEmpty());

    Raise(Brennic::GlobalEventType::NotEnoughCurrency);
    Settle();
    Press(Banknotes, 1);
    // Each press runs two frames, so this tap comes while the first one's close may still be
    // playing, and the count of one below shows that a double tap asks only once.
    Press(Banknotes, 1);
    Settle();
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
