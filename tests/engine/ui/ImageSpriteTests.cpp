/*
 * Draws images with sprites from the game's real content and checks the canvas's draw list and the
 * log. Each test adds an image, runs frames so that the canvas rebuilds its list, then counts
 * textured indices or measures vertices.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

// Found from this source file's own path, three folders up, so the working directory does not
// matter.
const std::filesystem::path GameContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class ImageSpriteTests : public ::testing::Test {
protected:
    Image& MakeImage(const char* sprite) {
        SceneObject& object = scene.CreateObject("Icon", &canvas.GetObject());
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({120, 120});
        // With anchors and pivot at the lower left, the image covers 100 to 220 on both axes.
        rect.SetAnchoredPosition({100, 100});
        Image& image = object.AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }

    // The index count drawn with a texture page.
    size_t CountTextured() const {
        size_t count = 0;
        for (auto& command : canvas.GetDrawList().commands) {
            if (command.page) count += command.indexCount;
        }
        return count;
    }

    // The order matters: the scene is created in the application and the canvas in the scene.
    Testing::TestApplication application{GameContent};
    Scene& scene = application.Get().GetScenes().CreateScene("Ui");
    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
};

TEST_F(ImageSpriteTests, AnImageWithASpriteDrawsItFromTheAtlasAndAFillShowsPartOfIt) {
    Image& coin = MakeImage("sprites/coin");
    application.RunFrames(1);
    // Two triangles of three indices each.
    EXPECT_EQ(CountTextured(), 6u) << "a simple sprite is one textured quad";

    SpriteMeshSettings settings;
    settings.type = ImageType::Filled;
    coin.SetSpriteSettings(settings);
    coin.SetFillAmount(0.5f);
    application.RunFrames(1);
    float right = 0;
    for (auto& vertex : canvas.GetDrawList().vertices) right = std::max(right, vertex.position.x);
    // The left edge at 100 plus half of the width of 120.
    EXPECT_NEAR(right, 160, 0.5f) << "half of a horizontal fill from the left";
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(ImageSpriteTests, AMissingSpriteDrawsNothingAndSaysWhichFile) {
    MakeImage("sprites/no-such-sprite");
    application.RunFrames(2);
    EXPECT_EQ(CountTextured(), 0u);
    EXPECT_TRUE(application.GetLog().Contains("no-such-sprite"));
}

}  // namespace
}  // namespace Engine
