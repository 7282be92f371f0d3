/*
 * Renders sound recipes from JSON text and judges the samples by measurement: length, peak, steps
 * between neighbours and frequency. Most tests need neither an audio device nor files, since
 * Render goes straight from a string to a vector of floats that the small helpers then measure.
 * Broken recipes take the longer way, through a file and the asset loader, because there the error
 * text is what counts. The last test applies the same edge and seam checks to the recipes in the
 * game's content folder, so it needs that folder to be found.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioTestFixture.h"
#include "engine/audio/SoundRecipe.h"

namespace Engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A double, so that seconds times Rate keeps its fraction until a cast to size_t cuts it off.
constexpr double Rate = SoundRecipe::SampleRate;
constexpr std::string_view File = "content/sounds/Test.json";

// Returned by value because the recipe is a temporary: the caller needs samples that outlive it.
std::vector<float> Render(std::string_view recipe) {
    return SoundRecipe::Read(nlohmann::json::parse(recipe), File).GetSamples();
}

// Troughs count as much as crests: samples of 0.2 and -0.5 give 0.5. An empty span gives 0.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The largest step between neighbouring samples: a click is a step well above what the sound itself makes.
float LargestStep(std::span<const float> samples) {
    // Stays 0 for an empty span or a single sample, as there is no neighbour to compare with.
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Cuts out the samples from one time to another, both in seconds, the end not included. Only the
// end is clamped to the sound's length, so a late "to" means "up to the end", while "from" must
// lie inside the sound and not after "to".
std::span<const float> Window(const std::vector<float>& samples, double from, double to) {
    auto begin = static_cast<size_t>(from * Rate);
    auto end = std::min(samples.size(), static_cast<size_t>(to * Rate));
    return std::span<const float>(samples).subspan(begin, end - begin);
}

// Counts the places where the wave rises through zero, one in each period of a plain tone. 440 Hz
// over 0.7 s rises 308 times, and 308 / 0.7 s is 440 again. One crossing more or less shifts that
// result by about 1.4 Hz, so the shorter the window, the wider the tolerance must be. A sample of
// exactly 0 ends a rise but cannot begin one, so no crossing is counted twice. The span must not
// be empty.
double MeasureFrequency(std::span<const float> samples) {
    int rising = 0;
    for (size_t i = 1; i < samples.size(); ++i) rising += samples[i - 1] < 0 && samples[i] >= 0;
    return rising * Rate / static_cast<double>(samples.size());
}

TEST(SoundRecipeTests, ARecipeLastsUntilItsLastReleaseAndPeaksAtItsGain) {
    struct Case {
        const char* recipe;
        double seconds;  // the last note's end plus its release
        float peak;
    };
    // First case: 0.2 s of note and 0.05 s of release make 0.25 s. Second: 0.3 + 0.1 + 0.1 = 0.5
    // s; the first layer has died away by 0.12 s, so the layers never overlap and the peak is 0.8
    // * 0.5 = 0.4, not a sum. Third: at tempo 120 a beat is 0.5 s, so E4 starts at 0.5 s, its half
    // beat is 0.25 s, legato holds 0.125 s of that, and the release follows.
    const Case cases[] = {
        {R"({"layers": [{"frequency": 440, "duration": 0.2, "gain": 0.5,
                         "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.05}}]})",
         0.25, 0.5f},
        // Layers add up; the later one sets the length; the recipe's gain scales them all.
        {R"({"gain": 0.5, "layers": [
              {"frequency": 440, "duration": 0.1, "gain": 0.6, "envelope": {"attack": 0.005, "sustain": 1, "release": 0.02}},
              {"wave": "triangle", "frequency": 660, "start": 0.3, "duration": 0.1, "gain": 0.8,
               "envelope": {"attack": 0.005, "sustain": 1, "release": 0.1}}]})",
         0.5, 0.4f},
        // A melody's steps are timed by the tempo; its last note is held for the legato part of its step and a
        // rest at the end adds nothing to a sound that plays once.
        {R"({"tempo": 120, "layers": [{"melody": "C4/1 E4/0.5 r/2", "legato": 0.5, "gain": 0.3,
                                        "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.05}}]})",
         0.5 + 0.125 + 0.05, 0.3f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recipe);
        std::vector<float> samples = Render(test.recipe);
        // Two samples of slack allow for rounding times to whole samples.
        EXPECT_NEAR(static_cast<double>(samples.size()), test.seconds * Rate, 2);
        EXPECT_NEAR(Peak(samples), test.peak, 0.005f);
    }
}

TEST(SoundRecipeTests, EveryWaveStartsAndEndsInSilenceWithoutAClick) {
    for (const char* wave : {"sine", "triangle", "square", "saw", "noise"}) {
        SCOPED_TRACE(wave);
        // Doubled braces are fmt's way to write a literal brace; the single pair takes the wave's
        // name.
        std::vector<float> samples = Render(fmt::format(
            R"({{"layers": [{{"wave": "{}", "frequency": 330, "duration": 0.15, "sweep": -5, "gain": 0.4,
                              "filter": {{"type": "lowPass", "cutoff": 6000}},
                              "envelope": {{"attack": 0.01, "decay": 0.02, "sustain": 0.6, "release": 0.08}}}}]}})",
            wave));
        float peak = Peak(samples);
        // Silence would meet the two checks for zero below, so there has to be a sound first.
        ASSERT_GT(peak, 0.1f);
        EXPECT_EQ(samples.front(), 0.0f);
        // 0.001 s is a tenth of the 0.01 s attack. A straight ramp would have reached about 0.1 of
        // the level there, so 0.15 leaves some room, yet a sudden start fails.
        EXPECT_EQ(samples.back(), 0.0f);
        // A tenth of the attack and of the release: the level is still, or already, far below the peak.
        EXPECT_LT(Peak(Window(samples, 0, 0.001)), 0.15f * peak);
        // The last 0.008 s of the 0.08 s release. The sound is far shorter than 1 s, so Window
        // clamps the end to the last sample.
        EXPECT_LT(Peak(Window(samples, static_cast<double>(samples.size()) / Rate - 0.008, 1)), 0.15f * peak);
    }
}

TEST(SoundRecipeTests, ALoopIsAsLongAsItsBeatsAndWrapsWhatRingsPastTheEndWithoutASeam) {
    // The first beat is a rest: whatever sounds in it is the last chord's release, carried round to the start.
    std::vector<float> samples = Render(R"({"tempo": 120, "loop": true, "layers": [
        {"melody": "r/1 E4/1 | G4/1 C4+G4+C5/1", "legato": 1, "gain": 0.25,
         "envelope": {"attack": 0.02, "decay": 0.1, "sustain": 0.7, "release": 0.4}}]})");
    // Four steps of one beat at 0.5 s each make 2 s. The last chord's 0.4 s release must not
    // lengthen the loop.
    ASSERT_EQ(samples.size(), static_cast<size_t>(2.0 * Rate));
    // When a loop repeats, the last sample is followed by the first, so the jump between them may
    // be no larger than the largest step inside the loop.
    float step = LargestStep(samples);
    ASSERT_GT(step, 0.0f);
    EXPECT_LE(std::abs(samples.back() - samples.front()), step);
    EXPECT_LE(std::abs(samples.front()), step);
    EXPECT_GT(Peak(Window(samples, 0, 0.2)), 0.05f);
}

TEST(SoundRecipeTests, MelodiesPlayTheirPitchesAndSweepsGlide) {
    // At tempo 60 a beat is one second, so the windows below can be read as beats. They begin 0.1
    // s into a note and stop before its release, which keeps the edges out of the count.
    std::vector<float> melody =
        Render(R"({"tempo": 60, "layers": [{"melody": "A4/1 r/1 A5/1 | Bb3", "legato": 0.9, "gain": 0.4,
                                            "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.02}}]})");
    EXPECT_NEAR(MeasureFrequency(Window(melody, 0.1, 0.8)), 440, 3);
    // Legato 0.9 holds A4 until 0.9 s and the release ends at 0.92 s, so the rest must be exactly
    // silent and not just quiet.
    EXPECT_EQ(Peak(Window(melody, 1.0, 1.95)), 0.0f);
    EXPECT_NEAR(MeasureFrequency(Window(melody, 2.1, 2.8)), 880, 3);
    EXPECT_NEAR(MeasureFrequency(Window(melody, 3.1, 3.8)), 233.08, 3);

    // An octave up over the note's whole sounding length: the pitch passes 440 * 2^0.5 halfway.
    std::vector<float> sweep = Render(R"({"layers": [{"frequency": 440, "sweep": 12, "duration": 0.95, "gain": 0.4,
        "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.05}}]})");
    // The sweep spans 0.95 + 0.05 = 1 s, so its middle is at 0.5 s, where about 622 Hz is due. In
    // a window of 0.1 s one crossing weighs 10 Hz, hence the tolerance of 15.
    EXPECT_NEAR(MeasureFrequency(Window(sweep, 0.45, 0.55)), 440 * std::sqrt(2.0), 15);
    // Around 0.9 s the pitch is near 440 * 2^0.9, about 821 Hz.
    EXPECT_GT(MeasureFrequency(Window(sweep, 0.85, 0.95)), 800);
}

TEST(SoundRecipeTests, FiltersQuietWhatLiesBeyondTheirCutoff) {
    struct Case {
        const char* type;
        float cutoff;
        float frequency;
        bool passes;
    };
    // Each tone lies at least ten times above or below the cutoff, so the limits of 0.45 and 0.05
    // around a gain of 0.5 do not depend on the filter's exact slope.
    const Case cases[] = {{"lowPass", 2000, 200, true},
                          {"lowPass", 500, 8000, false},
                          {"highPass", 200, 4000, true},
                          {"highPass", 4000, 100, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} Hz, tone of {} Hz", test.type, test.cutoff, test.frequency));
        float peak = Peak(Render(fmt::format(
            R"({{"layers": [{{"frequency": {}, "duration": 0.3, "gain": 0.5, "filter": {{"type": "{}", "cutoff": {}}},
                              "envelope": {{"attack": 0.05, "decay": 0, "sustain": 1, "release": 0.05}}}}]}})",
            test.frequency, test.type, test.cutoff)));
        if (test.passes) {
            EXPECT_GT(peak, 0.45f);
        } else {
            EXPECT_LT(peak, 0.05f);
        }
    }
}

// Adds only a suite name of its own to the scratch content folder and the application of
// AudioTest.
class SoundRecipeContentTests : public AudioTest {};

TEST_F(SoundRecipeContentTests, ABrokenRecipeIsAContentErrorNamingTheFileAndTheField) {
    struct Case {
        const char* recipe;
        const char* field;
        const char* problem;
    };
    // Some problems follow from sums: two layers of gain 0.8 could reach 1.6 and clip, and a start
    // at 50 s plus 20 s of note plus the release gives the 70.1 s in the message.
    const Case cases[] = {
        {R"({"layers": []})", "SoundRecipe.layers", "at least one layer"},
        {R"({"layers": [{"wave": "sawtooth", "frequency": 200, "duration": 1}]})", "SoundRecipe.layers[0].wave",
         "sawtooth"},
        {R"({"layers": [{"frequency": 200, "duration": 1, "envelope": {"attack": 0}}]})",
         "SoundRecipe.layers[0].envelope.attack", "clicks"},
        {R"({"layers": [{"frequency": 200, "duration": 1}, {"duration": 1}]})", "SoundRecipe.layers[1].frequency",
         "not a frequency"},
        {R"({"layers": [{"melody": "C4 H4/2"}]})", "SoundRecipe.layers[0].melody", "\"H4\" is not a pitch"},
        {R"({"layers": [{"melody": "C4/0"}]})", "SoundRecipe.layers[0].melody", "beats"},
        {R"({"layers": [{"melody": "C4", "frequency": 300}]})", "SoundRecipe.layers[0].frequency", "not both"},
        {R"({"layers": [{"frequency": 300, "duration": 1, "gain": 0.8}, {"frequency": 300, "duration": 1, "gain": 0.8}]})",
         "SoundRecipe.gain", "clip"},
        {R"({"tempo": 0, "layers": [{"melody": "C4"}]})", "SoundRecipe.tempo", "tempo"},
        {R"({"layers": [{"frequency": 300, "start": 50, "duration": 20}]})", "SoundRecipe.layers", "lasts 70.1 s"},
        {R"({"layers": [{"melody": "C4/1e300"}]})", "SoundRecipe.layers[0].melody", "60 s"},
        {R"({"volume": 1, "layers": [{"frequency": 300, "duration": 1}]})", "SoundRecipe.volume", "unknown field"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recipe);
        // Every case overwrites the same file. That works because a failed load is not kept, so
        // the next LoadNow reads the new text.
        Write("sounds/Broken.json", test.recipe);
        try {
            (void)GetAssets().LoadNow<AudioClip>("sounds/Broken");
            // Without this a recipe that loads after all would pass unnoticed, as the checks sit
            // in the catch block.
            ADD_FAILURE() << "no ContentError was thrown";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        AllOf(HasSubstr("content/sounds/Broken.json"), HasSubstr(test.field), HasSubstr(test.problem)));
        }
    }
}

// The game's content folder: beside the test program (the build links it there), above it, or beside this file.
std::filesystem::path FindGameContent() {
    for (std::filesystem::path folder = std::filesystem::current_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content/sounds")) return folder / "content";
        // The parent of a root folder is the root itself, never an empty path, so the loop would
        // not end without this break.
        if (folder == folder.parent_path()) break;
    }
    // Three levels up from tests/engine/audio is the folder that holds both tests and content.
    std::filesystem::path source = std::filesystem::path(__FILE__).parent_path() / "../../../content";
    return std::filesystem::is_directory(source / "sounds") ? source : std::filesystem::path();
}

// Holds the game's own sounds to the same rules: each is short and soft-edged, or a loop without a seam.
TEST(SoundRecipeShippedTests, EveryRecipeOfTheGameRendersSoftEdgedOrLoopsWithoutASeam) {
    std::filesystem::path content = FindGameContent();
    ASSERT_FALSE(content.empty()) << "the game's content folder is not found";
    ::Testing::TestApplication application(content);
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        // Relative to the content folder and with forward slashes on every platform, as content
        // paths are written.
        std::string relative = std::filesystem::relative(entry.path(), content).generic_string();
        SCOPED_TRACE(relative);
        ++count;
        SoundRecipe recipe = SoundRecipe::Read(ContentFile::ReadJson(relative), relative);
        const std::vector<float>& samples = recipe.GetSamples();
        ASSERT_FALSE(samples.empty());
        float step = LargestStep(samples);
        EXPECT_LE(std::abs(samples.front()), step);
        if (recipe.IsLooping()) {
            EXPECT_LE(std::abs(samples.back() - samples.front()), step);
        } else {
            EXPECT_EQ(samples.back(), 0.0f);
            EXPECT_LT(static_cast<double>(samples.size()) / Rate, 3.0) << "an effect is short";
        }
        // The loader must produce as many samples as the direct render above.
        auto clip = application.Get().GetStatic<Assets>().LoadNow<AudioClip>(relative);
        EXPECT_EQ(clip->GetSampleCount(), static_cast<int>(samples.size()));
    }
    // A folder without recipes would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Engine
