/*
 * Checks the triangles that sprites are turned into for each image type: simple, sliced, tiled and
 * filled. The fixture draws a made-up sprite into its own list, and the helpers read the result
 * back as quads or as a total area. Tests then compare positions, texture coordinates and part
 * counts with values worked out by hand. The last test goes through the real atlas and the game's
 * content instead.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteMesh.h"
#include "support/fixtures/TestApplication.h"

namespace {

using Engine::FillMethod;
using Engine::FillOrigin;
using Engine::ImageType;

// Positions are canvas units with y upwards, while v runs downwards on the page. An upright
// picture therefore has a larger v in uvMin than in uvMax.
struct Quad {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;  // at the lower left corner
    glm::vec2 uvMax;  // at the upper right corner
};

// The quads a writer added, by their lower left and upper right vertices.
std::vector<Quad> GetQuads(const Engine::DrawList2D& list) {
    std::vector<Quad> quads;
    // Counts on four vertices per quad, with the first and third at opposite corners. Lists
    // holding other shapes have to be measured with GetArea.
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        const auto& low = list.vertices[i];
        const auto& high = list.vertices[i + 2];
        quads.push_back({glm::vec2(low.position), glm::vec2(high.position), low.uv, high.uv});
    }
    return quads;
}

// Adds up half the cross product of each triangle. Parts that overlap are counted twice, so a sum
// equal to the rectangle's area speaks against both gaps and overlaps.
float GetArea(const Engine::DrawList2D& list) {
    float area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        glm::vec2 a(list.vertices[list.indices[i]].position);
        glm::vec2 b(list.vertices[list.indices[i + 1]].position);
        glm::vec2 c(list.vertices[list.indices[i + 2]].position);
        float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GE(cross, 0) << "triangles wind anticlockwise";
        area += cross * 0.5f;
    }
    return area;
}

class SpriteMeshTest : public testing::Test {
protected:
    // A 100 x 100 sprite over the whole of its page, with a border of 20 on each side.
    Engine::Sprite MakeSprite(glm::vec2 size, glm::vec4 border) const {
        // The sprite points at the fixture's page and must not outlive it. Its pixel size equals
        // its design size, so one canvas unit stands for one pixel of the picture.
        return {.page = &_page,
                .uvTopLeft = {0, 0},
                .uvBottomRight = {1, 1},
                .pixelSize = glm::ivec2(size),
                .info = {.size = size, .border = border}};
    }

    std::vector<Quad> Draw(const Engine::Sprite& sprite, const Engine::Rect& rect,
                           const Engine::SpriteMeshSettings& settings) {
        // Starting from an empty list keeps the meshes of earlier calls out of the quads and out
        // of a later GetArea(_list).
        _list.Clear();
        Engine::MeshWriter writer(_list);
        Engine::AppendSpriteMesh(writer, sprite, rect, _white, settings);
        return GetQuads(_list);
    }

    Engine::TexturePage _page;
    Engine::DrawList2D _list;
    uint32_t _white = Engine::PackColour({1, 1, 1, 1});
};

// Compares both coordinates with a small tolerance, as corners come from float sums. The pointer
// leads into the caller's vector and is null when no quad starts there.
const Quad* FindQuadAt(const std::vector<Quad>& quads, glm::vec2 min) {
    for (const Quad& quad : quads) {
        if (glm::all(glm::lessThan(glm::abs(quad.min - min), glm::vec2(1e-4f)))) return &quad;
    }
    return nullptr;
}

TEST_F(SpriteMeshTest, SimpleStretchesThePictureWithItsTopRowAtTheTop) {
    std::vector<Quad> quads = Draw(MakeSprite({100, 100}, {}), {{10, 20}, {300, 40}}, {});
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].min, glm::vec2(10, 20));
    EXPECT_EQ(quads[0].max, glm::vec2(310, 60));
    // The page's rows run from the top: the lower left corner of the rectangle shows the picture's last row.
    EXPECT_EQ(quads[0].uvMin, glm::vec2(0, 1));
    EXPECT_EQ(quads[0].uvMax, glm::vec2(1, 0));
    ASSERT_EQ(_list.commands.size(), 1u);
    EXPECT_EQ(_list.commands[0].page, &_page);
    // Two triangles of three indices make up the quad.
    EXPECT_EQ(_list.commands[0].indexCount, 6u);
}

TEST_F(SpriteMeshTest, SlicedKeepsCornersAtTheirDesignSizeAndShrinksThemOnlyWhenTheyWouldOverlap) {
    struct Case {
        glm::vec2 rectSize;
        float borderScale;
        float corner;  // expected corner size on the canvas
        size_t parts;
    };
    // Corners that meet leave no middle column.
    const Case cases[] = {{{300, 200}, 1, 20, 9}, {{300, 200}, 0.5f, 10, 9}, {{30, 200}, 1, 15, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rectSize.x << " wide, scale " << c.borderScale);
        Engine::SpriteMeshSettings settings{.type = ImageType::Sliced, .borderScale = c.borderScale};
        std::vector<Quad> quads = Draw(MakeSprite({100, 100}, {20, 20, 20, 20}), {{10, 20}, c.rectSize}, settings);
        ASSERT_EQ(quads.size(), c.parts);
        glm::vec2 origin(10, 20);
        glm::vec2 far = origin + c.rectSize;
        // Height is never short here, so the vertical size keeps to the scale even where the width
        // is squeezed: the two axes shrink apart from each other.
        float vertical = 20 * c.borderScale;  // every case is tall enough
        const Quad* lowerLeft = FindQuadAt(quads, origin);
        // The upper right corner part starts one corner size in from the far corner; in the narrow
        // case that is 15 to the left and 20 down.
        const Quad* upperRight = FindQuadAt(quads, far - glm::vec2(c.corner, vertical));
        ASSERT_NE(lowerLeft, nullptr);
        ASSERT_NE(upperRight, nullptr);
        EXPECT_EQ(lowerLeft->max, origin + glm::vec2(c.corner, vertical));
        EXPECT_EQ(upperRight->max, far);
        // The corners show the picture's corners, whatever size they are drawn at.
        EXPECT_EQ(lowerLeft->uvMin, glm::vec2(0, 1));
        // A border of 20 on a picture of 100 is 0.2 of it. From the top, the lower border
        // therefore begins at 1 - 0.2 = 0.8.
        EXPECT_NEAR(lowerLeft->uvMax.x, 0.2f, 1e-6f);
        EXPECT_NEAR(lowerLeft->uvMax.y, 0.8f, 1e-6f);
        EXPECT_NEAR(GetArea(_list), c.rectSize.x * c.rectSize.y, 1e-2f) << "the parts cover the rectangle";
    }
}

TEST_F(SpriteMeshTest, TiledRepeatsTheCentreAtDesignSizeAndCutsTheLastTile) {
    Engine::SpriteMeshSettings settings{.type = ImageType::Tiled};
    std::vector<Quad> plain = Draw(MakeSprite({100, 100}, {}), {{0, 0}, {250, 100}}, settings);
    // 250 units hold two whole tiles of 100 and a cut one of 50, and the height of 100 takes a
    // single row.
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1].min.x, 100);
    EXPECT_EQ(plain[2].max.x, 250);
    EXPECT_FLOAT_EQ(plain[2].uvMax.x, 0.5f) << "half a tile shows half the picture";

    // With a border, the frame stays sliced and its inside (60 wide) repeats: 260 = 4 tiles and a third.
    std::vector<Quad> framed = Draw(MakeSprite({100, 100}, {20, 20, 20, 20}), {{0, 0}, {300, 100}}, settings);
    // The cut tile makes it five columns, and the two border columns make seven. The top and
    // bottom edges repeat along with the centre, and 60 units of inner height are one tile, so
    // there are three rows of seven.
    EXPECT_EQ(framed.size(), 3u * 7u);
    EXPECT_NEAR(GetArea(_list), 300 * 100, 1e-2f);
}

TEST_F(SpriteMeshTest, PreserveAspectFitsThePictureInTheMiddle) {
    Engine::SpriteMeshSettings settings{.preserveAspect = true};
    std::vector<Quad> quads = Draw(MakeSprite({200, 100}, {}), {{0, 0}, {100, 100}}, settings);
    ASSERT_EQ(quads.size(), 1u);
    // A 2:1 picture in a 100 x 100 square becomes 100 x 50, which leaves 25 units free below and
    // above.
    EXPECT_EQ(quads[0].min, glm::vec2(0, 25));
    EXPECT_EQ(quads[0].max, glm::vec2(100, 75));
    // The pixel size follows the fitted 100 x 50 and not the whole rectangle: at 2 pixels per unit
    // that is 200 x 100.
    EXPECT_EQ(Engine::GetSpritePixelSize(MakeSprite({200, 100}, {}).info, {{0, 0}, {100, 100}}, settings, 2),
              glm::vec2(200, 100));
}

TEST_F(SpriteMeshTest, FilledCoversItsShareOfTheRectangleFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        glm::vec2 centroidSide;  // the side of the centre the filled part lies on (0: either)
    };
    // A radial fill starts on the line from the centre to its origin side. A quarter from the
    // bottom turning clockwise sweeps towards the left, so it lies at the lower left; turning the
    // other way, it lies at the lower right.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {-1, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, {1, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {0, -1}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.3f, {0, 1}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, {-1, -1}},
        {FillMethod::Radial360, FillOrigin::Bottom, false, 0.25f, {1, -1}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.5f, {1, 0}},
        {FillMethod::Radial360, FillOrigin::Left, false, 0.5f, {0, -1}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.125f, {1, -1}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.75f, {0, 0}},
        {FillMethod::Radial360, FillOrigin::Top, false, 1, {0, 0}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0, {0, 0}},
    };
    // Neither square nor at the origin, so that mixing up the axes or forgetting the position
    // would show.
    const Engine::Rect rect{{40, 10}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " from " << static_cast<int>(c.origin)
                                        << (c.clockwise ? " clockwise " : " anticlockwise ") << c.amount);
        Engine::SpriteMeshSettings settings{.type = ImageType::Filled,
                                            .fillMethod = c.method,
                                            .fillOrigin = c.origin,
                                            .fillAmount = c.amount,
                                            .fillClockwise = c.clockwise};
        (void)Draw(MakeSprite({100, 100}, {}), rect, settings);
        // An eighth from the right, clockwise, is 0.125 * 20000 = 2500: the triangle from the
        // centre to the middle of the right side and the lower right corner, 100 * 50 / 2. The
        // turn is thus measured as if the rectangle were a square, ending at the corner and not at
        // 45 degrees. The radial amounts are multiples of an eighth, where shares of the turn and
        // of the area agree.
        EXPECT_NEAR(GetArea(_list), c.amount * rect.size.x * rect.size.y, 1e-1f);
        // Full and empty fills and the three-quarter one have no single side to lie on.
        if (c.centroidSide == glm::vec2(0) || _list.vertices.empty()) continue;
        // Every vertex lies on the expected side of the centre, or on its line.
        for (const auto& vertex : _list.vertices) {
            glm::vec2 fromCentre = glm::vec2(vertex.position) - rect.GetCenter();
            for (int axis = 0; axis < 2; ++axis)
                if (c.centroidSide[axis] != 0) EXPECT_GE(fromCentre[axis] * c.centroidSide[axis], -1e-3f);
            // Texture coordinates follow the positions, as for a simple image.
            glm::vec2 fraction = (glm::vec2(vertex.position) - rect.position) / rect.size;
            // Filling cuts the picture and does not squeeze it: the left half ends at x 140, where
            // u is (140 - 40) / 200 = 0.5.
            EXPECT_NEAR(vertex.uv.x, fraction.x, 1e-5f);
            EXPECT_NEAR(vertex.uv.y, 1 - fraction.y, 1e-5f);
        }
    }
}

TEST(SpriteMesh, AppendSpriteTakesTheSpriteFromTheAtlasAtTheShownSizeAndDrawsNothingForAMissingOne) {
    Testing::TestApplication application(std::filesystem::path(__FILE__).parent_path() / "../../../content");
    Engine::DrawList2D list;
    Engine::MeshWriter writer(list);
    Engine::SpriteMeshSettings sliced{.type = ImageType::Sliced};
    uint32_t white = Engine::PackColour({1, 1, 1, 1});
    ASSERT_TRUE(Engine::AppendSprite(writer, "sprites/panel", {{0, 0}, {400, 300}}, white, sliced, 0.5f));
    EXPECT_EQ(GetQuads(list).size(), 9u);
    ASSERT_EQ(list.commands.size(), 1u);
    const Engine::TextureAtlas& pages = Engine::SpriteAtlas::Get().GetPages();
    EXPECT_EQ(list.commands[0].page, &pages.GetPage(0));
    // The 96-unit panel at half scale: 48 pixels, which is a size step itself.
    EXPECT_EQ(Engine::SpriteAtlas::Get().GetSprite("sprites/panel", {48, 48}).pixelSize, glm::ivec2(48, 48));
    // Taken after the panel has been drawn, so that a change below could only come from the
    // missing sprite.
    uint64_t version = pages.GetPage(0).version;

    size_t vertices = list.vertices.size();
    // A missing sprite must leave the mesh and the page untouched and be reported in the log once,
    // so a caller can carry on with the rest of the interface.
    EXPECT_FALSE(Engine::AppendSprite(writer, "sprites/nothing-here", {{0, 0}, {10, 10}}, white, {}, 1));
    EXPECT_EQ(list.vertices.size(), vertices);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_EQ(pages.GetPage(0).version, version);
}

}  // namespace
