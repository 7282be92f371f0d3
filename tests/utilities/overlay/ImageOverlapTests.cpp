/*
 * Checks the overlay that ImageOverlap lays over the interface: its shape and place in the canvas,
 * which object a press hits first, and how it is made, deleted and made again. A test builds a
 * canvas that carries a UITargets and passes it to MakeOverlap, which resolves an ImageOverlap
 * from a container bound to those targets. Tests run a frame after a deletion before they look at
 * the hits or the canvas's children.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/overlay/ImageOverlap.h"
#include "utilities/overlay/UITargets.h"

namespace Utilities {
namespace {

// Binds the targets a test passes in and the overlay service that uses them. It keeps only a
// reference, so the targets must still exist when the container runs the installer.
class BindOverlay final : public Engine::Installer {
public:
    explicit BindOverlay(UITargets& targets) : _targets(targets) {}
    void InstallBindings(Engine::Container& container) override {
        // Binds the existing object, so the overlay works with the very targets that the test
        // holds.
        container.BindInstance(_targets).AsSelf();
        container.Bind<ImageOverlap>().AsSelf().Eager();
    }

private:
    UITargets& _targets;
};

class ImageOverlapTests : public ::testing::Test {
protected:
    ImageOverlapTests() {
        // The tutorial's canvas names itself as the overlay's parent.
        folder.Write("templates/tutorial.json", R"({"name": "TutorialCanvas",
            "components": [{"type": "Canvas"}, {"type": "UITargets", "parent": "."}],
            "children": [{"name": "Button", "components": [{"type": "Image"}]}]})");
        // Has to happen before the template is loaded, because its JSON names this component type.
        application.Get().GetStatic<Engine::ContentTypes>().RegisterComponent<UITargets>("UITargets");
    }

    ImageOverlap& MakeOverlap(UITargets& targets) {
        Engine::SceneObject& object = scene.CreateObject("Tutorial");
        // The installer goes on before the container, which is asked for the overlay as soon as it
        // is added.
        object.AddComponent<BindOverlay>(targets);
        return object.AddComponent<Engine::Container>().Resolve<ImageOverlap>();
    }

    Engine::SceneObject& MakeCanvas() {
        auto source = application.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/tutorial");
        return Engine::Instantiate(*source, scene);
    }

    Testing::ScratchFolder folder;
    Testing::TestApplication application{folder.GetPath()};
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Game");
};

TEST_F(ImageOverlapTests, TheOverlayIsOneTransparentScreenSizedImageOverTheInterfaceThatTakesThePresses) {
    Engine::SceneObject& canvas = MakeCanvas();
    ImageOverlap& overlap = MakeOverlap(*canvas.GetComponent<UITargets>());
    Engine::SceneObject& overlay = overlap.CreateImageOverlap();
    // While an overlay stands, asking again returns it and does not stack a second one.
    EXPECT_EQ(&overlap.CreateImageOverlap(), &overlay);

    EXPECT_EQ(overlay.GetName(), "ImageOverlap");
    EXPECT_EQ(overlay.GetParent(), &canvas);
    // Later siblings are drawn over earlier ones, so the last child lies on top of the button.
    EXPECT_EQ(canvas.GetChildren().back().get(), &overlay);
    auto* image = overlay.GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    // Alpha 0 makes the image invisible, but it stays a raycast target and so still takes the
    // presses.
    EXPECT_EQ(image->GetColour(), glm::vec4(0, 0, 0, 0));
    EXPECT_TRUE(image->IsRaycastTarget());
    Engine::RectTransform& rect = Engine::RectTransform::Of(overlay);
    EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(rect.GetSizeDelta(), Engine::Screen::Get().GetSize());

    // Lets the canvas lay out its new child before positions are tested.
    application.RunFrames(1);
    std::vector<Engine::RaycastResult> hits;
    Engine::SceneObject& button = *canvas.FindChild("Button");
    // The centre and two opposite corners, each 2 units inside a 1080 x 1920 screen, show that the
    // whole of it is covered. The centre alone would also pass with an overlay that is too small.
    for (glm::vec2 point : {glm::vec2(540, 960), glm::vec2(2, 2), glm::vec2(1078, 1918)}) {
        // Asserted, since front() on an empty list of hits would be undefined.
        ASSERT_GT(Engine::EventSystem::Get().RaycastAll(point, hits), 0u);
        EXPECT_EQ(hits.front().object, &overlay) << point.x << " " << point.y;
    }
    // The button under it is hit only once the overlay is deleted.
    ASSERT_GT(Engine::EventSystem::Get().RaycastAll({540, 960}, hits), 1u);
    EXPECT_EQ(hits[1].object, &button);
    overlap.DeleteImageOverlap();
    application.RunFrames(1);
    ASSERT_GT(Engine::EventSystem::Get().RaycastAll({540, 960}, hits), 0u);
    EXPECT_EQ(hits.front().object, &button);
}

TEST_F(ImageOverlapTests, DeletingForgetsTheOverlaySoTheNextOneIsNewAndDeletingNothingIsHarmless) {
    Engine::SceneObject& canvas = MakeCanvas();
    ImageOverlap& overlap = MakeOverlap(*canvas.GetComponent<UITargets>());
    // Nothing has been created yet, so this deletion has no overlay to find and must simply
    // return.
    overlap.DeleteImageOverlap();

    // Shared ownership keeps the object in memory after its deletion. It can then be asked whether
    // it was destroyed, and the second overlay cannot turn up at the same address.
    std::shared_ptr<Engine::Object> first = overlap.CreateImageOverlap().shared_from_this();
    overlap.DeleteImageOverlap();
    overlap.DeleteImageOverlap();
    Engine::SceneObject& second = overlap.CreateImageOverlap();
    EXPECT_NE(static_cast<Engine::Object*>(&second), first.get());
    application.RunFrames(1);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(canvas.GetChildren().back().get(), &second);

    // Destroyed by others, it is made again.
    second.Destroy();
    // The overlay was destroyed without DeleteImageOverlap, so the service has to notice that the
    // one it remembers is gone and not return it again.
    EXPECT_NE(&overlap.CreateImageOverlap(), &second);
}

TEST_F(ImageOverlapTests, WithoutAParentTheOverlayIsRefusedWithAnErrorThatSaysWhy) {
    // Added in code and not from a template, so its parent is never set.
    UITargets& unset = scene.CreateObject("Targets").AddComponent<UITargets>();
    ImageOverlap& overlap = MakeOverlap(unset);
    // The service itself resolves without trouble; the error comes only when an overlay is asked
    // for.
    EXPECT_THROW((void)overlap.CreateImageOverlap(), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Utilities
