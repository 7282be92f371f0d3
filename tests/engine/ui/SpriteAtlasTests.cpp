/*
 * Checks how the sprite atlas turns SVG files into pixels on its pages. Most tests run on a
 * scratch content folder with small hand-written sprites, both good and broken, and compare sizes,
 * borders, single pixels and logged errors. The last one runs on the game's own content instead. A
 * TestApplication has to exist before SpriteAtlas::Get() is called, and both set-ups keep to that
 * order.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/fixtures/LeaksIgnored.h"
#include "support/fixtures/TestApplication.h"

namespace {

// Found from this source file's path, three folders up from tests/engine/ui, and not from a path
// given to the test.
const std::filesystem::path GameContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// The colour of the page's pixel at a point of the sprite given as 0..1 from its lower left.
uint32_t PixelAt(const Engine::Sprite& sprite, glm::vec2 fraction) {
    // GetUv turns the fraction, which counts from the lower left, into page coordinates. The pixel
    // is then picked by cutting off the decimals, without blending, so flat areas can be compared
    // exactly. Keep the point inside the sprite: a uv of 1 would index past the row or the page.
    glm::vec2 uv = sprite.GetUv(fraction);
    const Engine::TexturePage& page = *sprite.page;
    auto x = static_cast<int>(uv.x * static_cast<float>(page.width));
    auto y = static_cast<int>(uv.y * static_cast<float>(page.height));
    return page.pixels[static_cast<size_t>(y) * page.width + x];
}

// Members are built in the order they are declared: the folder first, since the application takes
// its path, then the application, then the atlas. The constructor's body writes the files only
// after that, so the tests count on the atlas reading a sprite when it is asked for.
class SpriteAtlasTest : public testing::Test {
protected:
    SpriteAtlasTest() {
        // Left half opaque blue, right half red at half opacity, so one sprite serves for both
        // plain and premultiplied colours.
        _content.Write("sprites/square.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
                       "<rect width='20' height='20' fill='#3FA7F5'/><rect x='20' width='20' height='20' "
                       "fill='#F0483E' fill-opacity='0.5'/></svg>");
        _content.Write("sprites/words.svg", "just some words");
        _content.Write("sprites/empty.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'></svg>");
        _content.Write("sprites/frame.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' "
                       "height='30'/></svg>");
        // Four different numbers, so that sides read in the wrong order would show.
        _content.Write("sprites/frame.json", R"({"border": [10, 8, 6, 4]})");
        _content.Write("sprites/wide.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect "
                       "width='30' height='30'/></svg>");
        // The two opposite borders add up to 40, more than the picture's 30, which must be
        // refused.
        _content.Write("sprites/wide.json", R"({"border": [20, 0, 20, 0]})");
        _content.Write("sprites/typo.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect "
                       "width='30' height='30'/></svg>");
        // A misspelt key has to be an error; if it were skipped, the sprite would quietly lose its
        // border.
        _content.Write("sprites/typo.json", R"({"boarder": [1, 1, 1, 1]})");
    }

    Testing::ScratchFolder _content;
    Testing::TestApplication _application{_content.GetPath()};
    Engine::SpriteAtlas& _atlas = Engine::SpriteAtlas::Get();
};

TEST_F(SpriteAtlasTest, DrawsASpriteAtTheNextSizeStepWithItsColoursPremultiplied) {
    const Engine::Sprite& sprite = _atlas.GetSprite("sprites/square", {50, 10});
    // 50 px wide asks for the 64 px step; the aspect stays 2:1.
    EXPECT_EQ(sprite.pixelSize, glm::ivec2(64, 32));
    // The design size stays that of the SVG, whatever size was drawn.
    EXPECT_EQ(sprite.info.size, glm::vec2(40, 20));
    ASSERT_NE(sprite.page, nullptr);
    EXPECT_EQ(sprite.page, &_atlas.GetPages().GetPage(0));
    EXPECT_EQ(PixelAt(sprite, {0.25f, 0.5f}), Engine::PackColour({0x3F / 255.0f, 0xA7 / 255.0f, 0xF5 / 255.0f, 1}));
    // Half-transparent red over nothing: the colour channels carry the alpha.
    uint32_t red = PixelAt(sprite, {0.75f, 0.5f});
    // Red sits in the lowest byte of a packed colour and alpha in the highest. 0xF0 is 240, and
    // half of it 120; alpha is 0.5 * 255, about 128. The tolerances allow for rounding.
    EXPECT_NEAR(static_cast<int>(red & 0xFF), 0xF0 / 2, 2);
    EXPECT_NEAR(static_cast<int>(red >> 24), 128, 1);

    // The addresses are compared, so this must be the very same entry. `sprite` is read again
    // after a larger one was added, which means that entries may not move when the atlas grows.
    EXPECT_EQ(&_atlas.GetSprite("sprites/square", {60, 10}), &sprite) << "the same step is drawn once";
    const Engine::Sprite& larger = _atlas.GetSprite("sprites/square", {100, 10});
    EXPECT_EQ(larger.pixelSize, glm::ivec2(128, 64));
    EXPECT_NE(larger.uvTopLeft, sprite.uvTopLeft);
    // Either side may ask for more: 10 x 40 must be covered, so the height wins.
    EXPECT_EQ(_atlas.GetSprite("sprites/square", {10, 40}).pixelSize, glm::ivec2(96, 48));
}

TEST_F(SpriteAtlasTest, SizeStepsRoundUpAndStopAtTheLargest) {
    EXPECT_EQ(Engine::SpriteAtlas::GetSizeStep(1), 16);
    EXPECT_EQ(Engine::SpriteAtlas::GetSizeStep(64), 64);
    // Anything above a step goes to the next one, so a sprite is not drawn smaller than asked
    // until the cap of 1536 is reached.
    EXPECT_EQ(Engine::SpriteAtlas::GetSizeStep(64.5f), 96);
    EXPECT_EQ(Engine::SpriteAtlas::GetSizeStep(1e9f), 1536);
}

TEST_F(SpriteAtlasTest, ReadsTheBorderFromTheJsonBesideTheSvg) {
    EXPECT_EQ(_atlas.GetInfo("sprites/frame").border, glm::vec4(10, 8, 6, 4));
    EXPECT_EQ(_atlas.GetInfo("sprites/square").border, glm::vec4(0));
    EXPECT_EQ(_atlas.GetSprite("sprites/frame", {30, 30}).info.border, glm::vec4(10, 8, 6, 4));
}

TEST_F(SpriteAtlasTest, AMissingOrBrokenSpriteIsAContentErrorNamingTheFileAndIsLoggedOnce) {
    // `named` is the text the error message must contain. For a faulty border that is the JSON
    // file and not the SVG; for a path leading out of the content folder it is the path as given.
    struct Case {
        std::string path;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"sprites/none", "content/sprites/none.svg"},   {"sprites/words", "content/sprites/words.svg"},
        {"sprites/empty", "content/sprites/empty.svg"}, {"sprites/wide", "content/sprites/wide.json"},
        {"sprites/typo", "content/sprites/typo.json"},  {"../outside", "../outside"}};
    // SDL keeps a thread's last error message for the thread's life, which the leak check would count.
    Testing::LeaksIgnored sdlErrorMessage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            (void)_atlas.GetSprite(c.path, {32, 32});
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        // Counted after GetSprite has thrown, so only the error logged by TryGetSprite is
        // measured.
        int before = _application.GetLog().GetErrorCount();
        const Engine::Sprite* sprite = nullptr;
        EXPECT_FALSE(_atlas.TryGetSprite(c.path, {32, 32}, sprite));
        // Another size of the same sprite: the failure is remembered by path, not by path and
        // size, or this would log a second time.
        EXPECT_FALSE(_atlas.TryGetSprite(c.path, {64, 64}, sprite));
        EXPECT_EQ(sprite, nullptr);
        EXPECT_EQ(_application.GetLog().GetErrorCount(), before + 1);
    }
    EXPECT_EQ(_atlas.GetPages().GetPageCount(), 0) << "nothing broken was drawn";
}

TEST(SpriteAtlas, EverySpriteOfTheGameDrawsWithAnOpaqueCentreWhereItShouldHaveOne) {
    Testing::TestApplication application(GameContent);
    Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Get();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameContent / "sprites")) {
        // The folder also holds files that are not pictures of their own, such as the JSON with a
        // border.
        if (entry.path().extension() != ".svg") continue;
        std::string path = "sprites/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const Engine::Sprite& sprite = atlas.GetSprite(path, {128, 128});
        // The longer side has to reach the 128 asked for; the shorter one follows from the
        // picture's aspect.
        EXPECT_GE(std::max(sprite.pixelSize.x, sprite.pixelSize.y), 128);
        ++count;
    }
    // Without a lower bound the loop would also pass on an almost empty folder.
    EXPECT_GE(count, 12);
    // The centres that the interface relies on: the go button's face, the white circle, the panel's face.
    struct Centre {
        std::string path;
        glm::vec2 at;
        uint32_t colour;
    };
    const std::vector<Centre> centres = {
        {"sprites/button_go", {0.5f, 0.5f}, Engine::PackColour({0x5B / 255.0f, 0xC2 / 255.0f, 0x36 / 255.0f, 1})},
        {"sprites/circle", {0.5f, 0.5f}, Engine::PackColour({1, 1, 1, 1})},
        {"sprites/panel", {0.5f, 0.5f}, Engine::PackColour({0x2E / 255.0f, 0x36 / 255.0f, 0x50 / 255.0f, 1})}};
    for (const Centre& centre : centres) {
        SCOPED_TRACE(centre.path);
        // Compared exactly, alpha included, so a centre that is see-through or slightly off in
        // colour fails.
        EXPECT_EQ(PixelAt(atlas.GetSprite(centre.path, {128, 128}), centre.at), centre.colour);
    }
}

}  // namespace
