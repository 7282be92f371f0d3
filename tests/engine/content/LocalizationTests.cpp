/*
 * Checks that texts come from the JSON file of the chosen language and that a failed change of
 * language alters nothing. The fixture writes its files before a test picks a language, and
 * warnings are counted from the application's log.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/content/Localization.h"

namespace Engine {
namespace {

class LocalizationTests : public ContentTest {
protected:
    void SetUp() override {
        Write("strings/en.json", R"({"play": "Play", "quit": "Quit"})");
        Write("strings/fr.json", R"({"play": "Jouer"})");
        Write("strings/broken.json", R"({"play": 3})");
    }

    int CountWarnings(std::string_view text) {
        int count = 0;
        // The comparison adds 1 for a line that contains the text and 0 otherwise.
        for (const std::string& line : application.GetLog().GetLines()) count += line.find(text) != std::string::npos;
        return count;
    }

    // Initialised after the base class is constructed, so the application already exists.
    Localization& localization = application.Get().GetStatic<Localization>();
};

TEST_F(LocalizationTests, TextsFollowTheLanguageAndAMissingKeyReadsAsItselfWithOneWarning) {
    int changes = 0;
    localization.OnLanguageChanged.Subscribe([&] { ++changes; });
    localization.SetLanguage("en");
    EXPECT_EQ(localization.GetLanguage(), "en");
    EXPECT_EQ(localization.Get("play"), "Play");

    localization.SetLanguage("fr");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(localization.Get("play"), "Jouer");
    // French has no "quit", and the key itself comes back rather than the English "Quit". The
    // second call checks that the warning is not repeated.
    EXPECT_EQ(localization.Get("quit"), "quit");
    EXPECT_EQ(localization.Get("quit"), "quit");
    EXPECT_EQ(CountWarnings("no text for \"quit\""), 1);

    // Choosing the current language again raises no event.
    localization.SetLanguage("fr");
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTests, AMissingOrBrokenLanguageFileIsAnErrorThatKeepsTheLanguage) {
    localization.SetLanguage("en");
    EXPECT_EQ(GetContentError([&] { localization.SetLanguage("de"); }),
              "content/strings/de.json: the file does not exist");
    EXPECT_EQ(GetContentError([&] { localization.SetLanguage("broken"); }),
              "content/strings/broken.json: play: expected a string, found 3");
    // Both failures must leave the earlier language and its texts in use.
    EXPECT_EQ(localization.GetLanguage(), "en");
    EXPECT_EQ(localization.Get("play"), "Play");
}

}  // namespace
}  // namespace Engine
