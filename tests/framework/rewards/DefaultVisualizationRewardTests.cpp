/*
 * Plays the default picture of a reward and looks at it at chosen moments. Making the
 * visualization needs the rewards settings, which supply the sprite; Invoke then creates an image
 * under the parent and returns a task. As time is advanced the picture fades in, rises, fades out
 * and is hidden, which completes the task, and its object is destroyed a little later.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/rewards/DefaultVisualizationReward.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

class DefaultVisualizationRewardTests : public ::testing::Test {
protected:
    // The settings have to be written before a visualization is made, since its constructor fails
    // without them.
    DefaultVisualizationRewardTests() {
        _content.Write("Settings/RewardsSystemSettings.json",
                       R"({"rewards": [{"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency",
                                        "sprite": "sprites/pill"}]})");
        _parent = &_app.Get().GetScenes().CreateScene("Hud").CreateObject("Canvas");
        Engine::RectTransform::Of(*_parent).SetSizeDelta({1080, 1920});
    }

    Testing::ScratchFolder _content;
    // Declared after the folder because its constructor takes the folder's path.
    Testing::TestApplication _app{_content.GetPath()};
    // Owned by its scene, so it is valid only as long as the application.
    Engine::SceneObject* _parent = nullptr;
};

TEST_F(DefaultVisualizationRewardTests, ThePictureFadesInRisesByItsHeightAndGoesAfterItsTime) {
    auto visualization = std::make_shared<DefaultVisualizationReward>(RewardType::UpgradeCurrency, *_parent, 1.0f,
                                                                      glm::vec3(30, 40, 0), 2.0f);
    Engine::Task<> shown = visualization->Invoke();
    Engine::SceneObject* picture = _parent->FindChild("Reward");
    ASSERT_NE(picture, nullptr);
    // Turns false once the object is destroyed, whereas the plain pointer would dangle. The checks
    // after hiding go through it for that reason.
    Engine::Ref<Engine::SceneObject> pictureReference(picture);
    auto* image = picture->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), "sprites/pill");
    EXPECT_EQ(image->GetColour(), glm::vec4(1, 1, 1, 0));
    EXPECT_FALSE(image->IsRaycastTarget());
    EXPECT_EQ(image->GetRectTransform().GetSizeDelta(), glm::vec2(100, 100));
    EXPECT_EQ(picture->GetTransform().GetPosition(), glm::vec3(30, 40, 0));
    EXPECT_EQ(picture->GetTransform().GetLocalScale(), glm::vec3(2));
    // The rise is measured in the parent's space and equals the unscaled height of 100; the scale
    // of 2 does not double it.
    float startY = picture->GetTransform().GetLocalPosition().y;

    _app.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(image->GetColour().a, 1);
    _app.RunSeconds(0.8);  // 1.05 s in: risen, still shown
    EXPECT_FLOAT_EQ(picture->GetTransform().GetLocalPosition().y, startY + 100);
    EXPECT_GT(image->GetColour().a, 0.5f);
    _app.RunSeconds(0.3);  // 1.35 s in
    EXPECT_TRUE(picture->IsActiveSelf());
    EXPECT_FALSE(shown.IsDone());
    EXPECT_LT(image->GetColour().a, 0.5f);

    _app.RunSeconds(0.1);  // 1.45 s in: hidden, not yet destroyed
    // Whoever awaits the task goes on as soon as the picture is hidden, while the object still
    // exists.
    EXPECT_TRUE(shown.IsDone());
    ASSERT_TRUE(pictureReference);
    EXPECT_FALSE(pictureReference->IsActiveSelf());
    _app.RunSeconds(0.1);
    EXPECT_FALSE(pictureReference);
    EXPECT_EQ(_parent->FindChild("Reward"), nullptr);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST(DefaultVisualizationRewardSettingsTests, WithoutTheRewardsSettingsItCannotBeMade) {
    Testing::ScratchFolder content;
    Testing::TestApplication app(content.GetPath());
    Engine::SceneObject& parent = app.Get().GetScenes().CreateScene("Hud").CreateObject("Canvas");
    // The folder is empty, so the missing settings show at construction, before anything is
    // displayed.
    EXPECT_THROW(std::make_shared<DefaultVisualizationReward>(RewardType::UpgradeCurrency, parent, 1.0f),
                 Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Brennic
