/*
 * Checks which pixel sizes a GlyphPreloader gathers from the texts under a canvas, and which
 * glyphs it then draws. A test first hands the canvas to AddTexts, which settles the sizes;
 * DrawGlyphs then fills the matching faces, and the result is read back from the shared FontCache
 * by size and character.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Text.h"
#include "field/preload/GlyphPreloader.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

// An overlay canvas drawn at one and a half times its size, with a shown label, one under a hidden panel and a
// heading too large to preload.
class GlyphPreloaderTests : public ::testing::Test {
protected:
    GlyphPreloaderTests() : _scene(_app.Get().GetScenes().CreateScene("Hud")), _canvas(_scene.CreateObject("Canvas")) {
        _canvas.AddComponent<Engine::Canvas>().SetScaleFactor(1.5f);
        AddText("Coins", 20, _canvas);  // 30 pixels
        Engine::SceneObject& panel = _scene.CreateObject("Panel", &_canvas);
        panel.SetActive(false);
        AddText("Price", 24, panel);    // 36 pixels
        AddText("Title", 60, _canvas);  // 90 pixels
    }

    void AddText(const std::string& name, float fontSize, Engine::SceneObject& parent) {
        auto& text = _scene.CreateObject(name, &parent).AddComponent<Engine::Text>();
        text.SetFontSize(fontSize);
        text.SetText("Level");
    }

    // The face is looked up by its size on screen, not by the font size: a label of size 20 at
    // scale 1.5 is found under 30.
    [[nodiscard]] static bool IsDrawn(int pixelSize, char32_t character) {
        return Engine::FontCache::Get().GetFace(pixelSize).GetGlyph(character).drawn;
    }

    // Declared before the scene and the canvas because the constructor's initializers take the
    // scene from it and the canvas from the scene.
    Testing::TestApplication _app;
    Engine::Scene& _scene;
    Engine::SceneObject& _canvas;
};

TEST_F(GlyphPreloaderTests, TheShownTextsFacesGetTheirDigitsLettersAndSignsButHugeFacesDoNot) {
    GlyphPreloader glyphs;
    glyphs.AddTexts(_canvas, false);
    EXPECT_EQ(glyphs.GetPixelSizes(), std::set<int>{30}) << "as the label draws itself on a scaled canvas";

    glyphs.DrawGlyphs();
    for (char32_t character : std::u32string_view(U"09AZaz,.:+-/%")) EXPECT_TRUE(IsDrawn(30, character));
    EXPECT_FALSE(IsDrawn(30, U'@')) << "not among the preloaded signs";
    EXPECT_FALSE(IsDrawn(36, U'7')) << "the hidden panel's face";
    // This heading is shown, so it is left out for its size alone, unlike the 36 pixel label
    // above.
    EXPECT_FALSE(IsDrawn(90, U'7'));
}

TEST_F(GlyphPreloaderTests, HiddenTextsCountWhenAskedFor) {
    GlyphPreloader glyphs;
    glyphs.AddTexts(_canvas, true);
    // The flag lifts the limit on visibility, not the one on size, so 90 is still missing.
    EXPECT_EQ(glyphs.GetPixelSizes(), (std::set<int>{30, 36}));
}

}  // namespace
}  // namespace Gameplay
