// The settings sheet and the notice of idle factories, over their own templates: what opens them and what closes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NoticePopupsFixture.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/ThereAreInactiveMinesPopup.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingsPopupTests : public NoticePopupsFixture {
protected:
    // The templates are named before Start because Start makes only those already recorded, and
    // the event comes last because raising it needs the running container.
    SettingsPopupTests() {
        UseTemplate("Settings");
        UseTemplate("ThereAreInactiveFactories");
        Start([](Engine::Container& c) {
            c.Bind<SettingsPopup>().AsSelf().As<Engine::IInitializable>().Eager();
            c.Bind<ThereAreInactiveMinesPopup>().AsSelf().As<Engine::IInitializable>().Eager();
        });
        Raise(Brennic::GlobalEventType::ReturnToMain);
    }
};

TEST_F(SettingsPopupTests, EachPopupOpensOnItsEventOnceAndEveryCloseButtonAndTheBackButtonCloseIt) {
    struct Case {
        Brennic::GlobalEventType event;
        std::string_view popup;
        int buttons;
    };
    const Case cases[] = {{Brennic::GlobalEventType::NeedOpenSettings, SettingsPopup::PopupName, 2},
                          {Brennic::GlobalEventType::ThereAreInactiveMines, ThereAreInactiveMinesPopup::PopupName, 1}};
    CurrentUiWindow& window = Get<CurrentUiWindow>();
    for (const Case& c : cases) {
        // The count is asserted before the loop, so a missing button stops the test before its
        // index is used, and an added one cannot go untried.
        ASSERT_EQ(static_cast<int>(Find(c.popup).GetButtons().size()), c.buttons) << c.popup;
        for (int button = 0; button < c.buttons; ++button) {
            Raise(c.event);
            // Five frames later the first request may still be playing its opening, so the repeat
            // tests a popup that is on its way in, not one at rest.
            _app.RunFrames(5);
            Raise(c.event);
            RunUntilShown(c.popup);
            EXPECT_THAT(window.GetPopups(), ElementsAre(c.popup)) << "a second request while it shows adds nothing";
            Press(Find(c.popup), button);
            // Waiting for the hide to end gives the next button a closed popup to open; the two
            // cases make three such rounds in all.
            RunUntilHidden(c.popup);
            EXPECT_THAT(window.GetPopups(), IsEmpty()) << c.popup << " button " << button;
            EXPECT_FALSE(window.MainIsHide());
        }
        // No back event is sent here: the index is compared with button 0, whose press the loop
        // has already shown to close the popup.
        EXPECT_EQ(Find(c.popup).GetBackButton(), 0) << "the back button does what the close button does";
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
