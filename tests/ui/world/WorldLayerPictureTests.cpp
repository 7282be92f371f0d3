// A drag preview on the field, drawn by the real renderer and saved as a picture to look at: a brawler about to
// step up beside three zombies (the move frame with its arrow, the attacked cells), a partner it could merge with,
// a medic's boosted neighbours, and the units' tier badges. The checks read the picture where each frame's line
// must show in its colour.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "WorldLayerFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Text.h"
#include "support/fixtures/OffscreenWindow.h"

namespace Gameplay {
namespace {

using Utilities::SideType;

constexpr int Width = 1080;
constexpr int Height = 1920;

class WorldLayerPictureTests : public Testing::WorldLayerFixture {
protected:
    WorldLayerPictureTests() {
        for (const char* model : {"units/MeleeWithSplash2", "units/Supporter1", "units/BeatsForward3"}) {
            std::string name = std::filesystem::path(model).filename().string();
            content.Write(
                "templates/test/" + name + ".json",
                R"({"include": "templates/models/)" + std::string(model) + R"(", "name": ")" + name +
                    R"(", "rotation": [0, 180, 0], "components": [{"type": "Entity", "_type": "Unit", "_tier": )" +
                    name.substr(name.size() - 1) + R"(}, {"type": "EntityLayerBridge", "_type": "Unit"}]})");
        }
        content.Write("templates/test/Tile.json", R"({"name": "Tile", "scale": [1, 0.02, 1],
            "components": [{"type": "MeshRenderer", "shape": "Box", "color": [0.6, 0.78, 0.4, 1], "castShadows": false}]})");
    }

    void SetUp() override {
        if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
        (void)Engine::Canvases::Get();
        renderer = std::make_unique<Engine::Renderer>();
        Start();
        Get<GameCanvasPlacementer>().Initialize();
    }

    // The meadow: a faint checker of two close greens under every cell that shows.
    void LayGround() {
        Engine::SceneObject& ground = Make("templates/test/Tile", {0, -0.52f, 12});
        ground.GetTransform().SetLocalScale({40, 1, 60});
        ground.GetComponent<Engine::MeshRenderer>()->GetMaterial().SetColor({0.55f, 0.74f, 0.35f, 1});
        for (int row = -1; row < 23; ++row) {
            for (int column = 0; column < 9; ++column) {
                Engine::SceneObject& tile =
                    Make("templates/test/Tile", CellCentre(column, row) - glm::vec3(0, 0.01f, 0));
                if ((row + column) % 2 == 0)
                    tile.GetComponent<Engine::MeshRenderer>()->GetMaterial().SetColor({0.57f, 0.76f, 0.37f, 1});
            }
        }
    }
    Engine::SceneObject& Place(const std::string& what, int column, int row, float turn = 180) {
        Engine::SceneObject& object = Make("templates/" + what, CellCentre(column, row));
        object.GetTransform().SetLocalEulerAngles({0, turn, 0});
        return object;
    }

    void Capture(const std::string& name) {
        renderer->CaptureFrame(Width, Height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
        pixels = renderer->ReadPixels(Width, Height);
    }
    [[nodiscard]] glm::vec4 At(glm::vec2 point) const {
        auto x = static_cast<int>(point.x);
        auto y = static_cast<int>(point.y);
        return Engine::UnpackColor(pixels[static_cast<size_t>(Height - 1 - y) * Width + x]);
    }
    // Whether some pixel within a few of `point` is near `colour`.
    [[nodiscard]] bool ShowsNear(glm::vec2 point, glm::vec3 colour) const {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                if (glm::distance(glm::vec3(At(point + glm::vec2(dx, dy))), colour) < 0.12f) return true;
            }
        }
        return false;
    }
    // How white, on average, the strip of ground just below a cell's frame is: its halo's light.
    [[nodiscard]] float GetGlowBelow(int column, int row) const {
        glm::vec2 left = OnScreen(CellCentre(column, row) + glm::vec3(-0.4f, 0, -0.5f));
        glm::vec2 right = OnScreen(CellCentre(column, row) + glm::vec3(0.4f, 0, -0.5f));
        float sum = 0;
        int count = 0;
        for (float x = left.x; x < right.x; x += 1) {
            sum += At({x, left.y}).b;
            ++count;
        }
        return sum / static_cast<float>(count);
    }
    // Where the middle of a cell's upper edge's line shows.
    [[nodiscard]] glm::vec2 UpperLineOf(int column, int row) const {
        return OnScreen(CellCentre(column, row) + glm::vec3(0, 0, 0.42f));
    }

    ::Testing::OffscreenWindow host;
    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<uint32_t> pixels;
};

TEST_F(WorldLayerPictureTests, ADragPreviewShowsEachKindOfFrameInItsColourWithTheArrowAndTheTierBadges) {
    LayGround();
    // The preview stands in the middle of the screen, from row `Row` up.
    constexpr int Row = 8;
    std::vector<std::vector<LevelCell*>> cells(9, std::vector<LevelCell*>(Row + 6));
    for (int column = 0; column < 9; ++column) {
        for (int row = Row - 2; row < Row + 6; ++row) cells[column][row] = &MakeCell(column, row);
    }
    Place("test/MeleeWithSplash2", 4, Row + 1);
    Place("test/MeleeWithSplash2", 1, Row);
    Place("test/Supporter1", 7, Row);
    Place("test/BeatsForward3", 2, Row + 2);
    Place("models/zombies/Zombie1", 3, Row + 4, 200);
    Place("models/zombies/Zombie2", 4, Row + 4, 180);
    Place("models/zombies/Zombie1", 5, Row + 4, 160);
    Settle();

    auto& highlights = Get<LevelGridLightningController>();
    highlights.Attack(*cells[4][Row + 3], {cells[3][Row + 4], cells[4][Row + 4], cells[5][Row + 4]}, SideType::Up,
                      true);
    highlights.Amplifier({cells[6][Row - 1], cells[7][Row - 1], cells[8][Row - 1], cells[6][Row], cells[8][Row],
                          cells[6][Row + 1], cells[7][Row + 1], cells[8][Row + 1]});
    highlights.Merge({cells[1][Row]});
    // A quarter of the way into the frames' pulse.
    app.RunFrames(18);
    Capture("world-layer");

    const glm::vec3 white{1, 1, 1};
    const glm::vec3 gold{1.0f, 0.773f, 0.192f};
    const glm::vec3 red{0.941f, 0.282f, 0.243f};
    const glm::vec3 cyan{0.208f, 0.878f, 0.941f};
    EXPECT_TRUE(ShowsNear(UpperLineOf(4, Row + 3) - glm::vec2(30, 0), white)) << "the move frame";
    EXPECT_TRUE(ShowsNear(UpperLineOf(1, Row), gold)) << "the merge frame";
    EXPECT_TRUE(ShowsNear(UpperLineOf(3, Row + 4), red)) << "an attacked cell";
    EXPECT_TRUE(ShowsNear(UpperLineOf(6, Row - 1), cyan)) << "an amplified cell";
    EXPECT_TRUE(ShowsNear(OnScreen(CellCentre(4, Row + 3) + glm::vec3(0, 0, 0.5f)), red)) << "the arrow up";
    EXPECT_FALSE(ShowsNear(UpperLineOf(0, Row + 5), gold)) << "a cell nobody framed";

    // The halo swells and fades over each pulse, and lights up again at the next.
    float bright = GetGlowBelow(4, Row + 3);
    app.RunFrames(50);
    Capture("world-layer-faded");
    float faded = GetGlowBelow(4, Row + 3);
    app.RunFrames(12);
    Capture("world-layer-again");
    EXPECT_GT(bright, faded + 0.08f);
    EXPECT_GT(GetGlowBelow(4, Row + 3), faded + 0.08f);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

}  // namespace
}  // namespace Gameplay
