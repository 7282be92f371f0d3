// The settings sheet's sound and music switches, on real toggles over the sound service and its kept preferences.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "ui/elements/SoundSettingsSwitcher.h"
#include "ui/popups/NoticePopupsFixture.h"

namespace Gameplay::Testing {
namespace {

// Two toggles share the SoundSettingsSwitcher component and differ only in `_type`. Values travel
// both ways: the stored preference sets the toggle when it is made, and a flip goes through the
// sound service back to the preferences. The tests read all three places.
constexpr std::string_view Switches = R"({"name": "Switches", "children": [
    {"name": "Sound", "components": [{"type": "Toggle"}, {"type": "SoundSettingsSwitcher", "_type": "Sound"}]},
    {"name": "Music", "components": [{"type": "Toggle"}, {"type": "SoundSettingsSwitcher", "_type": "Music"}]}]})";

class SoundSettingsSwitcherTests : public NoticePopupsFixture {
protected:
    // Starts the game as well, so preferences meant to look like an earlier run's must be written
    // before this call.
    Engine::SceneObject& MakeSwitches() {
        Start([](Engine::Container&) {});
        return Make(Switches);
    }
    static Engine::Toggle& ToggleOf(Engine::SceneObject& switches, const char* name) {
        return *switches.FindChild(name)->GetComponent<Engine::Toggle>();
    }
    Brennic::SoundSystem& Sound() { return Get<Brennic::SoundSystem>(); }
};

TEST_F(SoundSettingsSwitcherTests, EachToggleStartsAsThePlayerLeftItsSwitchAndFlipsOnlyThatOne) {
    GetPreferences().SetInt(Brennic::SoundSystem::MusicOnKey, 0);
    Engine::SceneObject& switches = MakeSwitches();
    Engine::Toggle& sound = ToggleOf(switches, "Sound");
    Engine::Toggle& music = ToggleOf(switches, "Music");
    // The test stores nothing for sound, which comes up on; only music was written as 0.
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FALSE(music.IsOn()) << "music switched off in an earlier run";
    EXPECT_FALSE(Sound().GetMusicOn()) << "setting the toggle writes the same value back";

    music.SetIsOn(true);
    EXPECT_TRUE(Sound().GetMusicOn());
    EXPECT_TRUE(Sound().GetSoundOn());
    // The fallback of -1 is neither on nor off, so a key that was never saved fails the check.
    EXPECT_EQ(GetPreferences().GetInt(Brennic::SoundSystem::MusicOnKey, -1), 1);

    sound.SetIsOn(false);
    EXPECT_FALSE(Sound().GetSoundOn());
    EXPECT_TRUE(Sound().GetMusicOn());
    EXPECT_EQ(GetPreferences().GetInt(Brennic::SoundSystem::SoundOnKey, -1), 0);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SoundSettingsSwitcherTests, ASwitchWithoutAToggleIsAnErrorNamingIt) {
    Start([](Engine::Container&) {});
    (void)Make(R"({"name": "Bare", "components": [{"type": "SoundSettingsSwitcher", "_type": "Music"}]})");
    // An ASSERT, because the next line reads the first error and needs the list not to be empty.
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_NE(_app.GetLog().GetErrors().front().find("\"Bare\" has no Toggle"), std::string::npos)
        << _app.GetLog().GetErrors().front();
}

}  // namespace
}  // namespace Gameplay::Testing
