// The interface drawn by the real renderer over the world: sprites from the atlas, outlined text and a shape, in one
// frame with no display, saved as a picture to look at.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/fixtures/OffscreenWindow.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

// Built from this source file's own path, three folders up and then into content, so the test
// draws the game's real sprites whatever folder it is run from, as long as the compiler recorded a
// path that still resolves.
const std::filesystem::path GameContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";
// About (0.36, 0.76, 0.21) once divided by 255. The test compares only the green channel with it.
constexpr glm::vec4 Go{0x5B / 255.0f, 0xC2 / 255.0f, 0x36 / 255.0f, 1};

class InterfacePictureTests : public ::testing::Test {
protected:
    // GTEST_SKIP returns from here and the test body does not run, so nothing uses the null
    // renderer when there is no window.
    void SetUp() override {
        if (!window.IsOpen()) GTEST_SKIP() << window.GetFailure();
        renderer = std::make_unique<Renderer>();
        SceneObject& cameraObject = scene.CreateObject("Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetMain(true);
        camera.SetOrthographicSize(8.53f);
        camera.SetWidthKept(true);
        // The camera looks down at 50 degrees from a height of 20, so it must stand 20 / tan(50°),
        // about 16.8 units, back for its line of sight to meet the ground at the origin.
        cameraObject.GetTransform().SetLocalPosition({0, 20, -20 / std::tan(glm::radians(50.0f))});
        cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
        SceneObject& ground = scene.CreateObject("Ground");
        ground.GetTransform().SetLocalPosition({0, -0.5f, 0});
        ground.GetTransform().SetLocalScale({40, 1, 60});
        ground.AddComponent<MeshRenderer>().GetMaterial().SetColor({0.55f, 0.78f, 0.36f, 1});
    }

    // Both anchors and the pivot sit at the bottom left, so `corner` is measured from the parent's
    // bottom left corner and `size` is the whole size. Offsets add up through the parents: the
    // coin at (40, 50) in the button at (240, 780) starts at (280, 830) on the canvas.
    RectTransform& Place(SceneObject& parent, const char* name, glm::vec2 corner, glm::vec2 size) {
        SceneObject& object = scene.CreateObject(name, &parent);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect;
    }

    Image& PlaceImage(SceneObject& parent, const char* name, const char* sprite, glm::vec2 corner, glm::vec2 size,
                      ImageType type = ImageType::Simple) {
        Image& image = Place(parent, name, corner, size).GetObject().AddComponent<Image>();
        image.SetSprite(sprite);
        SpriteMeshSettings settings;
        settings.type = type;
        image.SetSpriteSettings(settings);
        return image;
    }

    ::Testing::OffscreenWindow window;
    // Members are destroyed in reverse order, so the renderer goes first and the window, which
    // holds the graphics context, goes last. `scene` refers into the application and has to follow
    // it.
    Testing::TestApplication application{GameContent};
    Scene& scene = application.Get().GetScenes().CreateScene("Test");
    // Made in SetUp rather than here, because constructing a Renderer without a graphics context
    // throws.
    std::unique_ptr<Renderer> renderer;
};

TEST_F(InterfacePictureTests, AButtonWithAnIconAndALabelDrawsOverTheWorld) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    PlaceImage(canvas, "Panel", "sprites/panel", {90, 700}, {900, 520}, ImageType::Sliced);
    // Covers x 240 to 840 and y 780 to 980 on the canvas; the sample points below are worked out
    // from this corner.
    Image& button = PlaceImage(canvas, "Buy", "sprites/button_go", {240, 780}, {600, 200}, ImageType::Sliced);
    PlaceImage(button.GetObject(), "Coin", "sprites/coin", {40, 50}, {100, 100});
    Text& price = Place(button.GetObject(), "Price", {160, 30}, {400, 140}).GetObject().AddComponent<Text>();
    price.SetText("999.99 AA");
    TextStyle style;
    style.fontSize = 72;
    style.bestFit = true;
    style.maxFontSize = 72;
    style.wrap = false;
    price.SetStyle(style);
    Text& title = Place(canvas, "Title", {90, 1000}, {900, 160}).GetObject().AddComponent<Text>();
    title.SetText("Buy a unit");
    title.SetFontSize(64);
    application.RunFrames(2);

    auto path = std::filesystem::path(testing::TempDir()) / "gridfront-interface.png";
    // At 1080 by 1920 a canvas unit is one pixel, so the checks can reuse the layout's numbers.
    // The picture is for people; the checks read the pixels of a second drawing of the same scene.
    renderer->CaptureFrame(1080, 1920, path);
    std::vector<uint32_t> pixels = renderer->ReadPixels(1080, 1920);
    // Rows are stored from the top while the layout counts y from the bottom, so y = 780 is read
    // from row 1139.
    auto at = [&](int x, int y) { return UnpackColor(pixels[static_cast<size_t>(1919 - y) * 1080 + x]); };

    // This is (820, 930): the label ends at x = 800 and the button at 840.
    glm::vec4 face = at(240 + 580, 780 + 150);  // the button's face, right of the label
    EXPECT_NEAR(face.g, Go.g, 0.12f) << "the go button is green";
    EXPECT_LT(face.b, 0.4f);
    glm::vec4 coin = at(240 + 62, 780 + 100);  // the coin, left of its star
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_GT(coin.g, 0.55f);
    EXPECT_LT(coin.b, 0.4f);
    // Where the glyphs fall depends on the font and the fitted size, so the label's middle row, y
    // = 880, is searched for one nearly white pixel. The search starts at x = 400, past the coin,
    // which ends at 380.
    bool white = false;
    for (int x = 400; x < 800 && !white; ++x) {
        glm::vec4 pixel = at(x, 780 + 100);
        white = pixel.r > 0.93f && pixel.g > 0.93f && pixel.b > 0.93f;
    }
    EXPECT_TRUE(white) << "the price is white text";
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
