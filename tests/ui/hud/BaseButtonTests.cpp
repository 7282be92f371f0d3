// The base of the game's clickable components, on a real button.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/fixtures/TestApplication.h"
#include "ui/elements/BaseButton.h"

namespace Gameplay {
namespace {

// Counts its clicks; clicks during its own set-up count too, so a listener added late shows.
class CountingButton final : public BaseButton {
public:
    // Reset by nothing, so the totals the test expects run on from step to step.
    int clicks = 0;
    int setUps = 0;

protected:
    void Initialize() override {
        ++setUps;
        // This click comes from inside the set-up, so it is counted only if the base attached its
        // listener before calling Initialize.
        GetButton().OnClick.Invoke();
    }
    void OnClick() override { ++clicks; }
};

class BaseButtonTests : public ::testing::Test {
protected:
    Engine::SceneObject& MakeObject(const char* name) {
        return app.Get().GetScenes().CreateScene("UI").CreateObject(name);
    }

    ::Testing::TestApplication app;
};

TEST_F(BaseButtonTests, ClicksOfTheButtonOnItsObjectReachItFromItsSetUpOn) {
    Engine::SceneObject& object = MakeObject("Buy");
    auto& button = object.AddComponent<Engine::Button>();
    // The button goes on first because the set-up runs within this call, as the checks right after
    // it show, and it already uses GetButton.
    auto& counting = object.AddComponent<CountingButton>();
    EXPECT_EQ(counting.setUps, 1);
    EXPECT_EQ(counting.clicks, 1) << "the listener is there before the set-up runs";
    EXPECT_EQ(&counting.GetButton(), &button);

    button.OnClick.Invoke();
    button.OnClick.Invoke();
    // One click from the set-up and two from the test make three.
    EXPECT_EQ(counting.clicks, 3);

    // Switching off and on must not leave a second listener, which would turn the next click into
    // two and the total into 5.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(counting.setUps, 1) << "set up once, when the object is created";
    button.OnClick.Invoke();
    EXPECT_EQ(counting.clicks, 4) << "listening once";
}

TEST_F(BaseButtonTests, AnObjectWithoutAButtonIsAnErrorNamingIt) {
    (void)MakeObject("Plain").AddComponent<CountingButton>();
    // Asserted, not expected, because front() on an empty list is undefined.
    ASSERT_EQ(app.GetLog().GetErrorCount(), 1);
    EXPECT_NE(app.GetLog().GetErrors().front().find("\"Plain\" has no Button"), std::string::npos)
        << app.GetLog().GetErrors().front();
}

}  // namespace
}  // namespace Gameplay
