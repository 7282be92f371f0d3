/*
 * Checks the scale that a screen size and a match give a canvas, and how CanvasAdapter picks that
 * match from the screen's aspect. The first test hands GetScale its sizes directly; the others put
 * an adapter on a scene object and read the match back from the scaler beside it. The adapter
 * chooses when it activates and again on Refresh, so a test that needs a certain height sets it
 * before one of those two moments.
 */
#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/screen/CanvasAdapter.h"

namespace Brennic::Tools {
namespace {

using Engine::Canvas;
using Engine::CanvasScaler;
using Engine::SceneObject;

TEST(CanvasAdapterScaleTests, TheScaleBlendsKeepingTheWidthAndKeepingTheHeight) {
    ::Testing::TestApplication application;
    // GetScale takes the screen size as arguments, so a scaler alone will do here, without a
    // Canvas. Its reference resolution is left at the default, which the expected values put at
    // 1080 x 1920.
    auto& scaler =
        application.Get().GetScenes().CreateScene("Test").CreateObject("Canvas").AddComponent<CanvasScaler>();
    struct Case {
        const char* name;
        int width;
        int height;
        float match;
        float scale;
    };
    // The blend is geometric: (w / 1080)^(1 - match) * (h / 1920)^match. For 1080 x 2400 at 0.5
    // the ratios are 1 and 1.25, and sqrt(1.25) = 1.118034, where a plain average would give
    // 1.125.
    const Case cases[] = {
        {"a 2:1 screen keeping the height scales by h / reference h", 3840, 1920, 1, 1},
        {"a 2:1 screen keeping the width", 3840, 1920, 0, 3840.0f / 1080},
        {"a 4:3 screen keeping the width scales by w / reference w", 1440, 1080, 0, 1440.0f / 1080},
        {"the tallest portrait screen, halfway", 1080, 2400, 0.5f, 1.118034f},
        {"half the reference keeping either", 540, 960, 0.3f, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        scaler.SetMatchWidthOrHeight(test.match);
        EXPECT_FLOAT_EQ(CanvasAdapter::GetScale(test.width, test.height, scaler), test.scale);
    }
}

class CanvasAdapterTests : public ScreenTest {
protected:
    // An overlay canvas designed for 1080 x 2160, whose adapter chooses between matches 0.2 and 0.8.
    CanvasAdapter& MakeCanvas(float targetAspect) {
        SceneObject& object = scene.CreateObject("Canvas");
        // Kept inactive until the target and both matches are set. On an active object the adapter
        // would choose as soon as it is added, with its default values.
        object.SetActive(false);
        canvas = &object.AddComponent<Canvas>();
        scaler = &object.AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 2160});
        CanvasAdapter& adapter = object.AddComponent<CanvasAdapter>();
        adapter.SetTargetAspect(targetAspect);
        adapter.SetMinimalMatch(0.2f);
        adapter.SetMaximalMatch(0.8f);
        object.SetActive(true);
        return adapter;
    }

    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(CanvasAdapterTests, AScreenWiderThanTheTargetKeepsTheHeightAndAnyOtherTheWidth) {
    struct Case {
        const char* name;
        int height;
        float targetAspect;
        float match;
    };
    // The aspect is width / height: 1080 / 1920 = 0.5625 is above 0.5 and takes the maximal match,
    // 1080 / 2400 = 0.45 is below and takes the minimal one. The third row pins the tie: the
    // comparison is strict, so an equal aspect keeps the width.
    const Case cases[] = {
        {"1080 x 1920 is wider than 1:2", 1920, 0.5f, 0.8f},
        {"1080 x 2400 is narrower than 1:2", 2400, 0.5f, 0.2f},
        {"the target itself is not wider", 1920, 1080.0f / 1920, 0.2f},
        {"a portrait screen is narrower than the default 16:9", 1920, 1.777f, 0.2f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetScreenHeight(test.height);
        MakeCanvas(test.targetAspect);
        EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), test.match);
        EXPECT_NEAR(canvas->GetScaleFactor(), CanvasAdapter::GetScale(1080, test.height, *scaler), 1e-5f);
    }
}

TEST_F(CanvasAdapterTests, RefreshChoosesAgainForTheScreenAsItIsNow) {
    CanvasAdapter& adapter = MakeCanvas(0.5f);
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 0.8f);
    SetScreenHeight(2400);
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 0.8f) << "it chooses when created, not on every resize";
    adapter.Refresh();
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 0.2f);
}

TEST_F(CanvasAdapterTests, WithoutAScalerItSaysWhatIsMissing) {
    SceneObject& object = scene.CreateObject("Bare");
    object.AddComponent<Canvas>();
    CanvasAdapter& adapter = object.AddComponent<CanvasAdapter>();
    // The object is already active, so adding the adapter is what reports the error. That path
    // logs and lets the creation go on, while an explicit Refresh throws.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(application.GetLog().Contains("The canvas adapter on \"Bare\" needs a CanvasScaler on its object"));
    EXPECT_THROW(adapter.Refresh(), Engine::InvalidOperationError);
}

TEST_F(CanvasAdapterTests, ContentSetsTheTargetAndTheMatches) {
    SceneObject& root = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
      {"type": "CanvasAdapter", "targetAspect": 0.5, "minimalMatch": 0.25, "maximalMatch": 0.75}]})");
    // The screen is wider than 0.5 here, so the maximal match from the content is the one that
    // shows.
    EXPECT_FLOAT_EQ(root.GetComponent<CanvasScaler>()->GetMatchWidthOrHeight(), 0.75f);
}

}  // namespace
}  // namespace Brennic::Tools
