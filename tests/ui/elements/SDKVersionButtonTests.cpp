// The settings sheet's version line and its developer's double tap.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/bramblet/TVConfig.h"
#include "ui/elements/SDKVersionButton.h"
#include "ui/popups/NoticePopupsFixture.h"

namespace Gameplay::Testing {
namespace {

// Builds a version line from this template in a started game and presses its button through
// OnClick. The caption is compared as a whole text, and the double tap is judged by whether the
// local ad network has a debugger screen.
constexpr std::string_view Version = R"({"name": "Version", "components": [{"type": "RectTransform"},
    {"type": "Button"}, {"type": "SDKVersionButton", "sdkTextComponent": "Caption"}],
    "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "v0"}]}]})";

class SDKVersionButtonTests : public NoticePopupsFixture {
protected:
    SDKVersionButtonTests() {
        // The debugger's template and the sprites are copied before the game starts, so that a
        // double tap has a screen to build.
        CopyContent("templates/sdk/MediationDebugger.json");
        CopySprites();
        Start([](Engine::Container&) {});
    }
    [[nodiscard]] static Engine::LocalAdMediation& Network() {
        // The cast to a reference throws if another kind of mediation is in place, so a wrong
        // setup ends the test at once.
        return dynamic_cast<Engine::LocalAdMediation&>(Engine::Sdk::Get().GetAdMediation());
    }
};

TEST_F(SDKVersionButtonTests, TheLineShowsBothVersionsAndNoSampleOutsideAnABTest) {
    Engine::SceneObject& version = Make(Version);
    EXPECT_EQ(version.FindChild("Caption")->GetComponent<Engine::Text>()->GetText(),
              "v" + std::string(GRIDFRONT_VERSION) + "  sdk" + std::string(Tarvell::Bramblet::TVConfig::VERSION));
}

TEST_F(SDKVersionButtonTests, OnlyTwoTapsCloserThanThreeTenthsOfASecondOpenTheDebugger) {
    Engine::Button& button = *Make(Version).GetComponent<Engine::Button>();
    button.OnClick.Invoke();
    _app.RunSeconds(0.5);
    button.OnClick.Invoke();
    _app.RunFrames(2);
    EXPECT_EQ(Network().GetDebuggerScreen(), nullptr) << "taps 0.5 s apart";
    // The late second tap counts as the first of a new pair. The third follows it by 0.2 s plus
    // the two frames already run, still under 0.3 s.
    _app.RunSeconds(0.2);
    button.OnClick.Invoke();
    _app.RunFrames(2);
    EXPECT_NE(Network().GetDebuggerScreen(), nullptr) << "taps 0.2 s apart";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
