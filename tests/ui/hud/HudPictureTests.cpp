// The head-up display drawn by the real renderer over a plain field in the real game, saved as pictures to look at:
// once with the game's own values and large balances, once with every number at its widest and the buy button off.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameHudFixture.h"
#include "HudLayoutChecks.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "framework/numbers/BigInteger.h"
#include "support/fixtures/OffscreenWindow.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

// The size of the captured picture, of the pixels read back and of the screen in the layout
// checks. All three must agree, because the checks turn screen positions straight into pixel
// indices.
constexpr int Width = 1080;
constexpr int Height = 1920;
// Above whatever the game scene draws itself.
constexpr int BackgroundOrder = 900;
// One above the plain field, so the display is drawn over it.
constexpr int HudOrder = 901;
// Nine characters, used as the widest amount a label has to hold; the test checks that the game's
// own formatting really yields it.
constexpr const char* Widest = "999.99 AA";

class HudPictureTests : public GameHudFixture {
protected:
    void SetUp() override {
        // Skipping in the set-up leaves at once and keeps the test body from running, so no
        // renderer is made without a window.
        if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
        (void)Engine::Canvases::Get();
        renderer = std::make_unique<Engine::Renderer>();
    }

    // The game's ground colour over the whole screen, under the display.
    void CoverTheField() {
        // The template is written before it is loaded by the same path without its extension. Its
        // ground image is anchored to all four corners with no size of its own, so it fills the
        // screen.
        folder.Write("templates/PlainField.json", R"({"name": "PlainField",
            "components": [{"type": "Canvas", "renderMode": "Overlay"},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
            "children": [{"name": "Ground", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "colour": [0.56, 0.75, 0.36, 1]}]}]})");
        auto field = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/PlainField");
        // The game scene must exist by now, so this may be called only after the game has started.
        Engine::Instantiate(*field, *GetScenes().FindScene("Game"))
            .GetComponent<Engine::Canvas>()
            ->SetSortingOrder(BackgroundOrder);
    }

    void Capture(const std::string& name) {
        // Saves the picture for people to look at; the colour checks use the pixels read back
        // below, which are replaced at each capture. Sample a colour only after the capture that
        // should show it.
        renderer->CaptureFrame(Width, Height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
        pixels = renderer->ReadPixels(Width, Height);
    }
    static void SetText(Engine::SceneObject& hud, const char* path, const char* text) {
        hud.FindChild(path)->GetComponent<Engine::Text>()->SetText(text);
    }

    ::Testing::OffscreenWindow host;
    // Declared after the window so that it is destroyed before it, members being destroyed in
    // reverse order.
    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<uint32_t> pixels;
};

TEST_F(HudPictureTests, TheDisplayFitsEveryNumberKeepsToItsBarsAndGreysTheBuyButtonOut) {
    StartGame();
    CoverTheField();
    Engine::SceneObject& hud = MakeHud();
    hud.GetComponent<Engine::Canvas>()->SetSortingOrder(HudOrder);

    Brennic::BigInteger coins;
    // 999,990,000,000,000,000 is 999.99 times 10 to the power 15, which the short form writes with
    // the suffix AA.
    ASSERT_TRUE(Brennic::TryParseDecimal("999990000000000000", coins));
    ASSERT_EQ(Utilities::BigIntegerExtensions::ToShortString(coins), Widest);
    SoftCurrencySystem& softCurrency = Get<SoftCurrencySystem>();
    // Adding the difference lands on the exact balance, whatever coins the game has already given.
    softCurrency.Add(coins - softCurrency.Get());
    Get<UpgradeCurrencySystem>().Add(1250);
    Get<HardCurrencySystem>().Add(340);
    // Long enough for the counters' half-second counts to end before the texts are read.
    RunFor(1);
    EXPECT_EQ(TextAt(hud, "SafeArea/TopBar/Currencies/Coins/Amount"), Widest);
    Capture("hud");
    glm::vec2 screen{Width, Height};
    ExpectReadableTexts(hud);
    ExpectComfortableButtons(hud, screen);
    ExpectBarsInTheirBands(hud, screen);
    glm::vec4 face = GetBuyButtonFace(hud, pixels, Width, Height);
    // Green has to lead both other channels by a clear margin, so that neither grey nor yellow
    // would pass.
    EXPECT_GT(face.g, face.r + 0.2f) << "the buy button is green while it can be pressed";
    EXPECT_GT(face.g, face.b + 0.2f);

    // These go straight into the labels, past the currencies and counters, so the layout is tried
    // at widths the balances above do not reach.
    for (const char* path : {"SafeArea/TopBar/Currencies/Pills/Amount", "SafeArea/TopBar/Currencies/Banknotes/Amount",
                             "SafeArea/BottomBar/BuyUnitButton/Price/Amount"})
        SetText(hud, path, Widest);
    SetText(hud, "SafeArea/TopBar/Zone/Number", "999");
    SetText(hud, "SafeArea/BottomBar/BuyUnitButton/Tier/Number", "99");
    SetText(hud, "SafeArea/BottomBar/BuyUnitButton/Units/Count", "999/999");
    hud.FindChild("SafeArea/BottomBar/BuyUnitButton")->GetComponent<Engine::Button>()->SetInteractable(false);
    // Lets a few frames pass between the changes and the picture.
    RunFor(0.05);
    Capture("hud-widest");
    ExpectReadableTexts(hud);
    // Sampled again from the second capture, at the same spot on the button.
    face = GetBuyButtonFace(hud, pixels, Width, Height);
    // Grey means nearly equal channels, so the gap between the largest and the smallest is
    // measured: 0.50, 0.55 and 0.45 differ by 0.10 and pass.
    EXPECT_LT(std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}), 0.12f)
        << "a button that cannot be pressed is grey";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
