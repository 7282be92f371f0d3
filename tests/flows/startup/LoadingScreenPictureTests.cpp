// The loading screen drawn by the real renderer at the moments of the start, saved as pictures to look at.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/host/Screen.h"
#include "engine/render/PackedColor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "framework/startup/LoadingSceneProgressTarget.h"
#include "support/fixtures/OffscreenWindow.h"

namespace Brennic {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr int BarY = 300;  // the bar's middle, from the bottom
constexpr int BarLeft = 190;
constexpr int BarRight = 890;

class LoadingScreenPictureTests : public Testing::StartupTest {
protected:
    void SetUp() override {
        if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
        (void)Engine::Canvases::Get();
        renderer = std::make_unique<Engine::Renderer>();
    }

    // A screen of another height, as a taller phone has: the canvas follows it.
    void SetScreenHeight(int height) {
        _height = height;
        Engine::Screen::Get().SetWindowSize({Width, height}, {Width, height});
    }
    // Saves the frame as it stands and keeps its pixels for the checks.
    void Capture(const std::string& name) {
        renderer->CaptureFrame(Width, _height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
        pixels = renderer->ReadPixels(Width, _height);
    }
    [[nodiscard]] glm::vec4 At(int x, int y) const {
        return Engine::UnpackColor(pixels[static_cast<size_t>(_height - 1 - y) * Width + x]);
    }
    // The share of the bar's middle row, from its left end, that is the go colour of its fill.
    [[nodiscard]] float GetFilledShare() const {
        int filled = 0;
        for (int x = BarLeft; x < BarRight; ++x) {
            glm::vec4 pixel = At(x, BarY);
            if (pixel.g > 0.55f && pixel.g > pixel.r + 0.25f && pixel.g > pixel.b + 0.35f) ++filled;
        }
        return static_cast<float>(filled) / static_cast<float>(BarRight - BarLeft);
    }
    // Whether the title's letters show, white (or, while the panel fades, nearly so) against the sky.
    [[nodiscard]] bool ShowsTitle(float brightness = 0.95f) const {
        int middle = _height * 7 / 10;
        for (int y = middle - 54; y < middle + 56; y += 4) {
            for (int x = 100; x < 980; ++x) {
                glm::vec4 pixel = At(x, y);
                if (pixel.r > brightness && pixel.g > brightness && pixel.b > brightness) return true;
            }
        }
        return false;
    }

    ::Testing::OffscreenWindow host;
    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<uint32_t> pixels;

private:
    int _height = Height;
};

TEST_F(LoadingScreenPictureTests, TheTitleAndAnEmptyBarShowUntilTheLoadIsReadyThenTheBarFillsAndThePanelGoes) {
    Open("Loading");
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Initialization") != nullptr; }));
    Capture("loading-waiting");
    EXPECT_TRUE(ShowsTitle());
    EXPECT_LT(GetFilledShare(), 0.02f);
    // The backdrop's night sky at the top, its dark foreground at the bottom.
    EXPECT_LT(At(540, 1850).r, 0.25f);
    EXPECT_LT(At(300, 60).r + At(300, 60).g + At(300, 60).b, 0.75f);

    ASSERT_TRUE(RunUntil([&] { return !published.empty() && published.back().progress == 1; }));
    RunFor(0.09);
    Capture("loading-ready");
    EXPECT_TRUE(ShowsTitle(0.75f));
    EXPECT_GT(GetFilledShare(), 0.6f) << "the bar fills while the panel is still well seen";

    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
    RunFor(0.05);
    Capture("loading-fading");

    std::vector<LoadingSceneProgressTarget*> panels;
    GetScenes().FindComponents(panels, true);
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !panels.front()->GetObject().IsActiveSelf(); }, 1));
    RunFor(0.05);
    Capture("loading-done");
    // The night backdrop is gone: the field in daylight fills the middle of the screen.
    float brightness = 0;
    int samples = 0;
    for (int y = 700; y <= 1200; y += 50) {
        for (int x = 100; x <= 980; x += 80) {
            glm::vec4 colour = At(x, y);
            brightness += (colour.r + colour.g + colour.b) / 3;
            ++samples;
        }
    }
    EXPECT_GT(brightness / static_cast<float>(samples), 0.5f) << "the game's field fills the screen";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(LoadingScreenPictureTests, OnATallerScreenTheNightSkyReachesTheTop) {
    SetScreenHeight(Engine::Screen::MaxHeight);
    Open("Loading");
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Initialization") != nullptr; }));
    Capture("loading-tall");
    EXPECT_TRUE(ShowsTitle());
    for (int y : {2390, 2100, 1900}) {
        glm::vec4 sky = At(540, y);
        EXPECT_LT(sky.r + sky.g + sky.b, 0.75f) << y;
    }
}

}  // namespace
}  // namespace Brennic
