/*
 * Checks how sound and music rows are found by enum value and how their names are validated. The
 * lookup test goes the whole way from JSON files through a started application to the shared
 * instance, because a failed lookup also has to show up in that application's log. The validation
 * tests need no application: they fill the rows in memory and call the validators directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/sound/SoundSettings.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

SoundElement Row(std::string name) {
    SoundElement row;
    row.name = std::move(name);
    return row;
}

TEST(SoundSettingsTests, LookupsFindTheFirstRowByTheHashOfItsNameAndSayWhatIsMissing) {
    ::Testing::ScratchFolder content;
    content.Write("sounds/Blip.json", R"({"layers": [{"frequency": 880, "duration": 0.03}]})");
    content.Write("Settings/SoundSettings.json", R"({
        "minFXLatency": 0.2,
        "sounds": [{"name": "UiButton", "clips": ["sounds/Blip"], "volume": 0.3},
                   {"name": "UiButton", "clips": [], "volume": 0.9}],
        "music": [{"name": "Main", "musicClip": "sounds/Blip"}]})");
    ::Testing::TestApplication application(content.GetPath());
    // The rows are read from the scratch folder, so both files have to be written before this
    // first request for the instance.
    const SoundSettings* settings = SoundSettings::GetInstance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->minFXLatency, 0.2f);
    EXPECT_FLOAT_EQ(settings->maxFXLatency, 0.5f) << "what the file leaves out keeps its default";
    EXPECT_FLOAT_EQ(settings->musicFadeOutLength, 1.5f);
    EXPECT_FLOAT_EQ(settings->minFadeVolumeMultiplier, 0.2f);

    // Two rows share this name. A volume of 0.3 and one clip prove that the first was taken; the
    // second would give 0.9 and none.
    const SoundElement* button = settings->GetSoundElement(Sound::UiButton);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->volume, 0.3f);
    ASSERT_EQ(button->clips.size(), 1u);
    EXPECT_EQ(button->clips[0].GetPath(), "sounds/Blip");
    ASSERT_NE(settings->GetMusicElement(Music::Main), nullptr);
    EXPECT_EQ(settings->GetMusicElement(Music::Main)->musicClip.GetGuid(), "Blip");
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);

    // The pointer is untyped so that sound rows and music rows fit in one table.
    struct Miss {
        const void* found;
        const char* line;
    };
    // All four lookups run while this array is being filled, so every message is already in the
    // log when the loop starts. A value without an enum name, such as -5, is reported as its
    // number.
    const Miss misses[] = {
        {settings->GetSoundElement(Sound::ChestOpen), "[SoundSettings] - Не найден звук типа ChestOpen!"},
        {settings->GetSoundElement(Sound::None), "[SoundSettings] - Не найден звук типа None!"},
        {settings->GetSoundElement(static_cast<Sound>(-5)), "[SoundSettings] - Не найден звук типа -5!"},
        {settings->GetMusicElement(Music::None), "[SoundSettings] - Не найдена музыка типа None!"},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.line);
        EXPECT_EQ(miss.found, nullptr);
        EXPECT_TRUE(application.GetLog().Contains(miss.line));
    }
    // The count was 0 before the misses, so 4 means one error for each miss and no second report.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 4);
}

TEST(SoundSettingsTests, ARowNameIsALetterThenLettersAndDigits) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {{"A1", true},   {"a", true},    {"UiButton", true}, {"1A", false}, {"A_B", false},
                          {"A B", false}, {"   ", false}, {"", false},        {"Ä", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The valid row in front makes the result depend on the tested name alone, and shows that
        // checking goes on past the first row.
        std::vector<SoundElement> rows{Row("First"), Row(test.name)};
        EXPECT_EQ(SoundSettings::ValidateStringsBase(
                      rows, [](const SoundElement& row) { return std::string_view(row.name); }),
                  test.valid);
    }
}

TEST(SoundSettingsTests, ValidationNeedsAChangeAndEveryListNamedWellAndOnce) {
    SoundSettings settings;
    // ValidateAll also depends on ValueChanged having been called, so false here does not mean
    // that a row is bad.
    EXPECT_FALSE(settings.ValidateAll()) << "nothing changed yet, though empty lists pass";
    EXPECT_TRUE(settings.ValidateStringsSounds());
    EXPECT_TRUE(settings.ValidateDuplicateMusic());
    settings.ValueChanged();
    EXPECT_TRUE(settings.ValidateAll());

    settings.sounds = {Row("UiButton"), Row("uibutton")};
    EXPECT_TRUE(settings.ValidateDuplicateSounds()) << "names are compared exactly";
    // The repeat is not next to its twin, so comparing neighbours would not be enough to find it.
    settings.sounds.push_back(Row("UiButton"));
    EXPECT_FALSE(settings.ValidateDuplicateSounds());
    EXPECT_TRUE(settings.ValidateStringsSounds());
    EXPECT_FALSE(settings.ValidateAll());

    // With the repeated sound gone, the sounds pass again and the next failure can come from the
    // music list alone.
    settings.sounds.pop_back();
    settings.music = {MusicElement{.name = "Main"}, MusicElement{.name = "Main 2"}};
    EXPECT_FALSE(settings.ValidateStringsMusic());
    EXPECT_FALSE(settings.ValidateAll());
    // This trades one fault for another: the space is gone, but the name now occurs twice.
    settings.music[1].name = "Main";
    EXPECT_TRUE(settings.ValidateStringsMusic());
    EXPECT_FALSE(settings.ValidateDuplicateMusic());
    settings.music.pop_back();
    // ValueChanged was called once, far above, and this still passes: validating does not use up
    // the change.
    EXPECT_TRUE(settings.ValidateAll());
}

}  // namespace
}  // namespace Brennic
