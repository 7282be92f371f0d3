/*
 * Draws small scenes with the real renderer into an offscreen picture and checks single pixels of
 * it. The fixture sets up a window, an application, a camera and a renderer; tests add shapes,
 * particles or 2D lists, call Draw, and look up the pixel where the camera projects a world point.
 * Lighting, Renderables and DrawLists2D are reached through shared instances, so what a test adds
 * there by hand it also removes. Nothing runs when the window cannot open, apart from the one test
 * that needs no graphics context.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/host/HostErrors.h"
#include "engine/render/DrawLists2D.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderables.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/OffscreenWindow.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

// Half the 1080 by 1920 screen on both axes. The shape has to stay the same, because Picture
// scales screen points by the width alone.
constexpr glm::ivec2 SmallPicture{540, 960};
constexpr glm::ivec2 FullPicture{1080, 1920};
constexpr float CameraPitch = 50;
constexpr float CameraHeight = 20;
// Colour channels that should match may differ by this much, from blending and rounding.
constexpr float Tolerance = 6 / 255.0f;

const glm::vec4 Red{0.9f, 0.1f, 0.1f, 1};
const glm::vec4 Blue{0.1f, 0.2f, 0.9f, 1};
const glm::vec4 White{1, 1, 1, 1};
const glm::vec4 Grass{0.45f, 0.7f, 0.35f, 1};

// Weighs the channels as the eye does, so shadow and light can be compared as one number: white
// gives 1 and Grass about 0.62.
float GetLuminance(const glm::vec4& color) {
    return glm::dot(glm::vec3(color), glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

::testing::AssertionResult IsNear(const glm::vec4& actual, const glm::vec4& expected, float tolerance = Tolerance) {
    glm::vec4 difference = glm::abs(actual - expected);
    // All four channels must be within the tolerance, alpha included.
    if (glm::all(glm::lessThanEqual(difference, glm::vec4(tolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ", " << expected.a << ")";
}

// A frame drawn offscreen, read at points of the world or of the screen.
struct Picture {
    // `pixels` holds size.x * size.y packed colours, row after row from the top.
    glm::ivec2 size;
    std::vector<uint32_t> pixels;

    // `point` in target pixels from the bottom left.
    [[nodiscard]] glm::vec4 At(glm::vec2 point) const {
        // The point must lie inside the picture, as nothing here checks it. Rows run from the top,
        // so in a picture 960 high a point at y = 0.5 is read from row 959.
        auto x = static_cast<size_t>(std::floor(point.x));
        auto y = static_cast<size_t>(size.y - 1 - static_cast<int>(std::floor(point.y)));
        return UnpackColor(pixels[y * static_cast<size_t>(size.x) + x]);
    }
    // Screen points are on a screen 1080 wide. In a picture 540 wide, (300, 250) becomes the pixel
    // (150, 125).
    [[nodiscard]] glm::vec4 AtScreen(glm::vec2 screenPoint) const {
        return At(screenPoint * (static_cast<float>(size.x) / 1080.0f));
    }
};

// The game's camera (CONTENT.md's scene geometry), looking at the origin, over an empty sky.
class RendererTests : public ::testing::Test {
protected:
    // A skip leaves `camera` and `renderer` null, and the test body is then not run.
    void SetUp() override {
        if (!window.IsOpen()) GTEST_SKIP() << window.GetFailure();
        renderer = std::make_unique<Renderer>();
        SceneObject& object = scene.CreateObject("Camera");
        camera = &object.AddComponent<Camera>();
        camera->SetMain(true);
        // Half the height of the view: 17.06 units high and, at 9 by 16, about 9.6 wide. The
        // ground is seen at 50 degrees, so 17.06 / sin(50°), about 22 units of it, fit up the
        // screen.
        camera->SetOrthographicSize(8.53f);
        camera->SetWidthKept(true);
        // Stands back by height / tan(pitch), about 16.8 units, which puts the origin in the
        // middle of the view.
        object.GetTransform().SetLocalPosition({0, CameraHeight, -CameraHeight / std::tan(glm::radians(CameraPitch))});
        object.GetTransform().SetLocalEulerAngles({CameraPitch, 0, 0});
    }

    MeshRenderer& AddShape(MeshShape shape, glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
        SceneObject& object = scene.CreateObject("Shape");
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalScale(scale);
        // GetMaterial gives this renderer a material of its own, so the colour does not spread to
        // other shapes.
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetShape(shape);
        renderer.GetMaterial().SetColor(color);
        return renderer;
    }

    // A wide tile whose top is the ground.
    void AddGround() { AddShape(MeshShape::Box, {0, -0.5f, 0}, {40, 1, 60}, Grass); }

    // Draws the scene as it is now, so each call shows the changes made since the last one.
    Picture Draw(glm::ivec2 size = SmallPicture) { return {size, renderer->ReadPixels(size.x, size.y)}; }

    // Drops the depth. The result is in the 1080-wide screen points that AtScreen takes, whatever
    // size is drawn.
    [[nodiscard]] glm::vec2 GetScreenPoint(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    [[nodiscard]] glm::vec4 GetSky() const { return glm::vec4(Lighting::Get().clearColor, 1); }

    ::Testing::OffscreenWindow window;
    // Declared after the window and before the renderer: destruction runs backwards, so the
    // renderer is gone before the application and the window's graphics context.
    Testing::TestApplication application;
    Scene& scene = application.Get().GetScenes().CreateScene("Test");
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer;
};

// Kept out of RendererTests because that fixture opens a window. The suite needs a name of its own
// too, as googletest does not let TEST and TEST_F share one.
TEST(RendererContextTests, CreatingARendererWithoutAGraphicsContextThrows) {
    Testing::TestApplication application;
    EXPECT_THROW({ Renderer renderer; }, NoGraphicsContextError);
}

TEST_F(RendererTests, AShapeLiesWhereTheCameraProjectsIt) {
    // Off the middle on all axes, so a picture that was mirrored or upside down would show the
    // shape in the wrong place.
    glm::vec3 centre(3, 0.5f, 2);
    AddShape(MeshShape::Box, centre, glm::vec3(1), Red);
    Picture picture = Draw();

    glm::vec4 shape = picture.AtScreen(GetScreenPoint(centre));
    EXPECT_GT(shape.r, 0.5f);
    EXPECT_LT(shape.g, 0.3f);
    EXPECT_LT(shape.b, 0.3f);
    // The box reaches 0.5 to either side of its centre, so 1.5 to the right is well clear of it.
    EXPECT_TRUE(IsNear(picture.AtScreen(GetScreenPoint(centre + glm::vec3(1.5f, 0, 0))), GetSky()))
        << "beside the shape the sky shows";
    EXPECT_TRUE(IsNear(picture.AtScreen(GetScreenPoint(-centre)), GetSky()));
}

TEST_F(RendererTests, ACapturedFrameIsSavedAsAPngOfTheGivenSize) {
    AddShape(MeshShape::Sphere, {0, 1, 0}, glm::vec3(2), Red);
    Testing::ScratchFolder folder;
    std::filesystem::path path = folder.GetPath() / "frame.png";
    renderer->CaptureFrame(SmallPicture.x, SmallPicture.y, path);

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Brings the file's pixels to the byte order red, green, blue, alpha, so that UnpackColor
    // reads them like the renderer's own.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(glm::ivec2(surface->w, surface->h), SmallPicture);
    std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
    // Copied row by row because SDL may pad rows, making the pitch larger than four bytes a pixel.
    for (int row = 0; row < surface->h; ++row) {
        std::memcpy(&pixels[static_cast<size_t>(row * surface->w)],
                    static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, static_cast<size_t>(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    Picture saved{SmallPicture, std::move(pixels)};
    Picture drawn = Draw();
    glm::vec2 centre = GetScreenPoint({0, 1, 0});
    // PNG loses nothing and the scene has not changed, so the saved frame and a fresh one may
    // differ by one step of 255 at most.
    EXPECT_TRUE(IsNear(saved.AtScreen(centre), drawn.AtScreen(centre), 1 / 255.0f));
    EXPECT_GT(saved.AtScreen(centre).r, 0.5f);

    // The parent folder does not exist, and a failed save must be reported rather than passed
    // over.
    EXPECT_THROW(renderer->CaptureFrame(8, 8, folder.GetPath() / "missing" / "frame.png"), StorageError);
}

TEST_F(RendererTests, TheNearerShapeHidesTheFartherWhicheverWasAddedFirst) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near added first" : "far added first");
        std::vector<MeshRenderer*> shapes;
        // The far one stands behind along the line of sight, so both cover the same pixel.
        glm::vec3 nearCentre(0, 1, 0);
        // The view is orthographic, so moving along the camera's forward direction changes the
        // depth and not the place on screen.
        glm::vec3 farCentre = nearCentre + camera->GetTransform().GetForward() * 4.0f;
        for (int i = 0; i < 2; ++i) {
            // True for the first shape when the near one is to be added first, and for the second
            // shape otherwise.
            bool near = (i == 0) == nearFirst;
            MeshRenderer& shape =
                AddShape(MeshShape::Sphere, near ? nearCentre : farCentre, glm::vec3(1.5f), near ? Red : Blue);
            shapes.push_back(&shape);
        }
        glm::vec4 pixel = Draw().AtScreen(GetScreenPoint(nearCentre));
        EXPECT_GT(pixel.r, pixel.b);
        // Both rounds use the same scene, so this round's shapes must be out of the way before the
        // next.
        for (MeshRenderer* shape : shapes) shape->GetObject().SetActive(false);
    }
}

TEST_F(RendererTests, AnOutlineOfTheMaterialsWidthAndColourShowsAroundTheShapeAndNoneWithoutIt) {
    struct Case {
        const char* name;
        float width;
        // Without a value the material keeps the outline colour it has.
        std::optional<glm::vec4> color;
        glm::vec4 expected;
    };
    // The cases share one box and run in order. The red one comes last because its colour stays on
    // the material, and the hit flash has to see the default ink.
    const Case cases[] = {
        {"no outline", 0, std::nullopt, GetSky()},
        {"the hit flash", 35, std::nullopt, Material::InkColor},
        {"a red outline", 35, Red, Red},
    };
    MeshRenderer& box = AddShape(MeshShape::Box, {0, 1, 0}, glm::vec3(2), White);
    // The box's right face is edge-on to the camera: its silhouette.
    glm::vec2 edge = GetScreenPoint({1, 1, 0});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        box.GetMaterial().SetFloat("_Outline_Width", test.width);
        if (test.color) box.GetMaterial().SetColor("_Outline_Color", *test.color);
        // At full size a screen point is one pixel. At half size the sample 1.5 points outside the
        // edge would be less than a pixel away from it.
        Picture picture = Draw(FullPicture);
        EXPECT_TRUE(IsNear(picture.AtScreen(edge + glm::vec2(1.5f, 0)), test.expected, 0.05f));
        EXPECT_TRUE(IsNear(picture.AtScreen(edge + glm::vec2(8, 0)), GetSky())) << "no wider than it should be";
        // Three pixels inside the edge the face must still be white, so the outline grows outwards
        // and does not cover the shape.
        EXPECT_GT(GetLuminance(picture.AtScreen(edge - glm::vec2(3, 0))), 0.6f) << "the box itself is unchanged";
    }
}

TEST_F(RendererTests, ACastingShapeShadesTheGroundOnceBesideItAndItsOwnLitFaceStaysLit) {
    AddGround();
    AddShape(MeshShape::Box, {0, 1, 0}, {1, 2, 1}, White);
    // The sun travels right and away: a point of the shadow beside the box, and its mirror on the lit side.
    glm::vec3 sun = glm::normalize(Lighting::Get().sunDirection);
    // Follows the light from a point 1.5 up the box's axis to the ground: the y part is 1.5 -
    // sun.y * (1.5 / sun.y) = 0. The starting point is inside the box, so the light to this spot
    // is blocked.
    glm::vec3 shaded = glm::vec3(0, 1.5f, 0) - sun * (1.5f / sun.y);
    glm::vec3 lit(-shaded.x, 0, shaded.z);
    // The first box reaches x = 0.5 and the second, added later, reaches 0.6. Further right than
    // that, the sample is on open ground.
    ASSERT_GT(shaded.x, 0.6f) << "the sun must cast the shadow out beside the box for this test";

    Picture one = Draw();
    glm::vec4 shadow = one.AtScreen(GetScreenPoint(shaded));
    glm::vec4 ground = one.AtScreen(GetScreenPoint(lit));
    EXPECT_LT(GetLuminance(shadow), 0.8f * GetLuminance(ground));
    // The face towards the camera is lit, as the sun travels away from the viewer. A box that
    // shaded itself would come out darker here.
    EXPECT_GT(GetLuminance(one.AtScreen(GetScreenPoint({0, 1.2f, -0.5f}))), 0.6f) << "the box's front face";

    // A second caster over the same ground: the shadows overlap, and do not darken twice.
    AddShape(MeshShape::Box, {0.1f, 1, 0.1f}, {1, 2, 1}, White);
    EXPECT_TRUE(IsNear(Draw().AtScreen(GetScreenPoint(shaded)), shadow));

    // Goes through the shared registry, so the ground and both boxes stop casting, and the spot
    // must match the lit ground measured in the first picture.
    for (MeshRenderer* renderer : Renderables::Get().GetMeshRenderers()) renderer->SetCastingShadows(false);
    EXPECT_TRUE(IsNear(Draw().AtScreen(GetScreenPoint(shaded)), ground)) << "nothing casts";
}

TEST_F(RendererTests, AShadowFollowsItsCasterWhenItMovesItsParentMovesOrTheSunTurns) {
    AddGround();
    SceneObject& stand = scene.CreateObject("Stand");
    MeshRenderer& box = AddShape(MeshShape::Box, {0, 1, 0}, {1, 2, 1}, White);
    // The stand is still at the origin, so the box stays where it was and its local position
    // equals its world position.
    box.GetObject().SetParent(&stand);
    glm::vec3 sun = glm::normalize(Lighting::Get().sunDirection);
    glm::vec3 shaded = glm::vec3(0, 1.5f, 0) - sun * (1.5f / sun.y);
    glm::vec3 mirrored(-shaded.x, 0, shaded.z);
    // Three units to the left, far enough to tell the old shadow from the new one.
    const glm::vec3 step(-3, 0, 0);
    auto luminance = [&](const Picture& picture, glm::vec3 world) {
        return GetLuminance(picture.AtScreen(GetScreenPoint(world)));
    };

    Picture before = Draw();
    // Taken to the left of all the places where a shadow will fall in this test, so it serves as
    // the lit level throughout.
    float ground = luminance(before, mirrored + step);
    ASSERT_LT(luminance(before, shaded), 0.8f * ground);
    // Drawn again unmoved, from the footprint kept since.
    EXPECT_TRUE(IsNear(Draw().AtScreen(GetScreenPoint(shaded)), before.AtScreen(GetScreenPoint(shaded))));

    // The old spot must brighten as well as the new one darken; a shadow kept from the earlier
    // frame would fail the first check.
    box.GetTransform().SetLocalPosition(glm::vec3(0, 1, 0) + step);
    Picture moved = Draw();
    EXPECT_GT(luminance(moved, shaded), 0.95f * ground) << "the old shadow is gone";
    EXPECT_LT(luminance(moved, shaded + step), 0.8f * ground);

    // Moves only the parent. The box keeps its local x of -3 and ends up at 0 in the world, so a
    // kept footprint has to follow the world transform and not just the box's own.
    stand.GetTransform().SetLocalPosition(-step);
    Picture carried = Draw();
    EXPECT_LT(luminance(carried, shaded), 0.8f * ground) << "back where it began, carried by its parent";
    EXPECT_GT(luminance(carried, shaded + step), 0.95f * ground);

    // Only x is turned round, so the shadow of the unmoved box falls on the mirrored spot.
    Lighting::Get().sunDirection = sun * glm::vec3(-1, 1, 1);
    Picture turned = Draw();
    EXPECT_GT(luminance(turned, shaded), 0.95f * ground) << "the sun now casts it to the other side";
    EXPECT_LT(luminance(turned, mirrored), 0.8f * ground);
}

TEST_F(RendererTests, ScreenListsDrawTheirPagesPixelsClippedAndInSortingOrder) {
    TexturePage page;
    page.Resize(2, 2);
    // Rows from the top: red, green; blue, half-covering white (premultiplied).
    page.pixels = {PackColor(Red), PackColor({0.1f, 0.8f, 0.2f, 1}), PackColor(Blue), 0x80808080};
    // The version tells the renderer that the pixels have changed and must be uploaded; it has to
    // rise after each refill.
    ++page.version;

    // A 200 px square from (100, 100) with the whole page; its right half clipped away.
    DrawList2D overlay;
    overlay.sortingOrder = 1;
    // Position, texture coordinates and tint. The page's rows start at the top, so the bottom
    // corners have v = 1 and the top ones v = 0. A white tint leaves the page's colours as they
    // are.
    overlay.vertices = {{{100, 100, 0}, {0, 1}, 0xFFFFFFFF},
                        {{300, 100, 0}, {1, 1}, 0xFFFFFFFF},
                        {{300, 300, 0}, {1, 0}, 0xFFFFFFFF},
                        {{100, 300, 0}, {0, 0}, 0xFFFFFFFF}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    // Page, first index, index count, then the clip as x, y, width and height: x 100 to 200 and y
    // 100 to 300, the left half of the square.
    overlay.commands = {{&page, 0, 6, {100, 100, 100, 200}}};
    // Beneath it, though added later: a plain yellow square over the same place.
    DrawList2D under = overlay;
    under.sortingOrder = 0;
    for (Vertex2D& vertex : under.vertices) vertex.colour = PackColor({1, 0.9f, 0.1f, 1});
    // With no page the vertex colour is drawn plain, and a clip of all zeros means no clipping.
    under.commands = {{nullptr, 0, 6, {0, 0, 0, 0}}};
    DrawLists2D& lists = DrawLists2D::Get();
    // The lists are held by address, so both must be removed before these locals go out of scope.
    // The checks use EXPECT, which carries on after a failure and so still reaches the removal.
    lists.Add(&overlay);
    lists.Add(&under);

    Picture picture = Draw();
    // Each texel covers 100 by 100 points here. The samples sit at texel centres, where
    // neighbouring texels do not bleed in.
    EXPECT_TRUE(IsNear(picture.AtScreen({150, 250}), Red)) << "the page's top left";
    EXPECT_TRUE(IsNear(picture.AtScreen({150, 150}), Blue)) << "its bottom left";
    EXPECT_TRUE(IsNear(picture.AtScreen({250, 250}), {1, 0.9f, 0.1f, 1})) << "clipped: the list beneath shows";
    EXPECT_TRUE(IsNear(picture.AtScreen({350, 250}), GetSky()));

    // Unclipped and refilled: the half-covering texel blends over the yellow, and the new pixels show.
    overlay.commands[0].clip = {0, 0, 0, 0};
    page.pixels[0] = PackColor(White);
    // The list was changed in place and needs no adding again, but the page's new pixels are only
    // picked up through the version.
    ++page.version;
    picture = Draw();
    EXPECT_TRUE(IsNear(picture.AtScreen({150, 250}), White));
    // The texel is premultiplied, so its 0.5 is added whole to half of the yellow (1, 0.9, 0.1),
    // which gives (1, 0.95, 0.55).
    EXPECT_TRUE(IsNear(picture.AtScreen({250, 150}), {0.5f + 0.5f, 0.5f + 0.45f, 0.5f + 0.05f, 1}, 0.03f));

    lists.Remove(&overlay);
    // Lets go of what the renderer keeps for the page while the page still exists.
    lists.ReleasePage(&page);
    EXPECT_TRUE(IsNear(Draw().AtScreen({150, 250}), {1, 0.9f, 0.1f, 1}));
    lists.Remove(&under);
}

TEST_F(RendererTests, AWorldListDrawsWhereTheCameraProjectsItsPoints) {
    // A flat square lying on the ground around (2, 0, 3).
    DrawList2D list;
    // In world space the vertices are world units, placed by the camera, and not screen points.
    list.space = CanvasSpace::World;
    uint32_t color = PackColor(Blue);
    list.vertices = {
        {{1, 0, 2}, {0, 0}, color}, {{3, 0, 2}, {0, 0}, color}, {{3, 0, 4}, {0, 0}, color}, {{1, 0, 4}, {0, 0}, color}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.commands = {{nullptr, 0, 6, {0, 0, 0, 0}}};
    DrawLists2D::Get().Add(&list);
    Picture picture = Draw();
    EXPECT_TRUE(IsNear(picture.AtScreen(GetScreenPoint({2, 0, 3})), Blue));
    // The mirrored spot must stay empty, which rules out a flipped projection.
    EXPECT_TRUE(IsNear(picture.AtScreen(GetScreenPoint({-2, 0, 3})), GetSky()));
    DrawLists2D::Get().Remove(&list);
}

TEST_F(RendererTests, ParticlesDrawAtTheirEmitter) {
    SceneObject& object = scene.CreateObject("Puff");
    // Inactive until set up, because activation emits the burst with whatever settings it finds.
    object.SetActive(false);
    object.GetTransform().SetLocalPosition({-2, 1, 0});
    auto& particles = object.AddComponent<ParticleSystem>();
    // With no speed, no gravity and a constant size, the particles stay on the emitter, where the
    // white pixel is looked for.
    particles.SetStartSpeed({0, 0});
    particles.SetGravity(0);
    particles.SetStartSize({1, 1});
    particles.SetEndSizeScale(1);
    particles.SetLifetime({5, 5});
    particles.SetColors(White, White);
    object.SetActive(true);
    application.RunFrames(1);

    EXPECT_TRUE(IsNear(Draw().AtScreen(GetScreenPoint({-2, 1, 0})), White));
    // The 5 s lifetime far outlasts the one frame run, so the whole burst is still there to be
    // counted.
    EXPECT_EQ(renderer->GetStats().particles, particles.GetBurstCount());
}

TEST_F(RendererTests, TwoThousandShapesDrawInAHandfulOfCallsAndTheOffScreenOnesAreCulled) {
    constexpr int PerSide = 1000;
    const MeshShape shapes[] = {MeshShape::Box, MeshShape::Cylinder, MeshShape::Cone, MeshShape::Sphere};
    for (int i = 0; i < PerSide; ++i) {
        MeshShape shape = shapes[i % 4];
        // 25 by 40 within the view, which shows 9.6 units across and 22 up the ground.
        float x = static_cast<float>(i % 25) * 0.36f - 4.32f;
        // Gives z from -9 to 8.55, and x above runs from -4.32 to 4.32. With shapes 0.3 wide they
        // stay inside the view, so none of this side may be culled.
        float z = static_cast<float>(i / 25) * 0.45f - 9.0f;
        MeshRenderer& seen = AddShape(shape, {x, 0.25f, z}, glm::vec3(0.3f), Red);
        // Every third shape gets an outline while the meshes repeat every four, so all four meshes
        // have outlined shapes.
        if (i % 3 == 0) seen.GetMaterial().SetFloat("_Outline_Width", 20);
        // Far to the left of the view.
        AddShape(shape, {x - 60, 0.25f, z}, glm::vec3(0.3f), Blue);
    }
    (void)Draw();
    // The numbers describe the frame just drawn, so they are read after Draw.
    const RenderStats& stats = renderer->GetStats();
    EXPECT_EQ(stats.shapesDrawn, PerSide);
    EXPECT_EQ(stats.shapesCulled, PerSide);
    // For each of 4 meshes a lit and an outline call, one for every shadow, and two for the shadows' blur.
    EXPECT_EQ(stats.drawCalls, 4 * 2 + 1 + 2);
}

}  // namespace
}  // namespace Engine
