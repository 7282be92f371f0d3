// A button that waits for its feature: a lock on its icon, and no presses, until the progress reaches its level.
#include <gtest/gtest.h>

#include "GatingFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Gameplay::Testing {
namespace {

// Builds a button whose UnlockingGameContent component swaps the icon's sprite and switches the
// button as progress changes. The fixture's settings open Cards at level 1. The template starts
// with the unlocked sprite and a usable button, so a lock seen in a test was put there by the
// component.
constexpr std::string_view CardsButton = R"({"name": "CardsButton",
    "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                   {"type": "UnlockingGameContent", "gameFeatureType": "Cards", "icon": "Icon",
                    "lockSprite": "sprites/lock", "unlockSprite": "sprites/cards", "button": "."}],
    "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "sprites/cards"}]}]})";

class UnlockingGameContentTests : public GatingFixture {};

TEST_F(UnlockingGameContentTests, TheButtonShowsItsLockAndTakesNoPressUntilItsLevel) {
    Engine::SceneObject& object = Make(CardsButton);
    auto& button = *object.GetComponent<Engine::Button>();
    auto& icon = *object.FindChild("Icon")->GetComponent<Engine::Image>();
    EXPECT_EQ(icon.GetSprite(), "sprites/lock");
    EXPECT_FALSE(button.IsInteractable());

    GetProgress().OpenLevel(1);
    EXPECT_EQ(icon.GetSprite(), "sprites/cards");
    EXPECT_TRUE(button.IsInteractable());

    // Losing the level has to bring back both the lock and the disabled button.
    GetProgress().ResetProgress();
    EXPECT_EQ(icon.GetSprite(), "sprites/lock");
    EXPECT_FALSE(button.IsInteractable());
}

class UnlockingWithoutSettingsTests : public GatingFixture {
protected:
    // Without the settings file no level is listed for Cards.
    UnlockingWithoutSettingsTests() : GatingFixture(false) {}
};

TEST_F(UnlockingWithoutSettingsTests, AFeatureTheSettingsDoNotListLeavesTheButtonAsTheSceneMadeIt) {
    Engine::SceneObject& object = Make(CardsButton);
    // The sprite is the one the template gave the icon, so the component has put no lock on it.
    EXPECT_EQ(object.FindChild("Icon")->GetComponent<Engine::Image>()->GetSprite(), "sprites/cards");
    EXPECT_TRUE(object.GetComponent<Engine::Button>()->IsInteractable());
}

}  // namespace
}  // namespace Gameplay::Testing
