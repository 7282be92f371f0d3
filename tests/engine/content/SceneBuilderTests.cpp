/*
 * Checks that a scene file becomes live objects with working references, and that a bad file ends
 * the load with an error. The fixture registers its Follower component and installs BuildScene,
 * and both must precede a load. Load then runs frames until the request is done, after which the
 * tests read either the scene or the error text.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

class Follower : public Component {
public:
    static void DescribeFields(Fields<Follower>& fields) {
        fields.Add("leader", &Follower::leader);
        fields.Add("delay", &Follower::delay);
    }

    Ref<SceneObject> leader;
    // Content that leaves out the delay keeps this value, as the included marker does.
    float delay = 0.25f;
};

class SceneBuilderTests : public ContentTest {
protected:
    void SetUp() override {
        GetTypes().RegisterComponent<Follower>("Follower");
        application.Get().GetScenes().SetSceneBuilder(&BuildScene);
    }

    std::shared_ptr<SceneLoad> Load(std::string name) {
        auto load = application.Get().GetScenes().LoadSceneAsync(std::move(name), LoadSceneMode::Single);
        // Runs at most five frames and stops as soon as the load is done. The request is returned
        // either way, so a caller has to check it before trusting the scene.
        for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) application.RunFrames(1);
        return load;
    }
};

TEST_F(SceneBuilderTests, ASceneFileBuildsItsObjectsWithReferencesAcrossRoots) {
    // In a template "." means the root of that file. Once included, that root is the object Pin,
    // so its leader is Pin itself and not Canvas.
    Write("templates/marker.json", R"({"name": "Marker", "components": [{"type": "Follower", "leader": "."}]})");
    Write("scenes/Main.json", R"({"objects": [
        {"name": "Camera", "position": [0, 10, -5], "rotation": [30, 0, 0]},
        {"name": "Canvas", "children": [
            {"name": "Panel", "components": [{"type": "Follower", "leader": "Camera", "delay": 1}]},
            {"name": "Pin", "include": "templates/marker"}]}
    ]})");
    auto load = Load("Main");
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(load->GetError(), "");

    Scene* scene = application.Get().GetScenes().FindScene("Main");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetRoots().size(), 2u);
    SceneObject* camera = scene->FindObject("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetTransform().GetLocalPosition(), glm::vec3(0, 10, -5));
    Follower* panel = scene->FindObject("Canvas/Panel")->GetComponent<Follower>();
    // A path in a scene file starts at the scene's roots, so Panel can refer to Camera although
    // they share no parent.
    EXPECT_EQ(panel->leader.Get(), camera);
    EXPECT_FLOAT_EQ(panel->delay, 1);
    SceneObject* pin = scene->FindObject("Canvas/Pin");
    EXPECT_EQ(pin->GetComponent<Follower>()->leader.Get(), pin);
    EXPECT_FLOAT_EQ(pin->GetComponent<Follower>()->delay, 0.25f);
    EXPECT_TRUE(pin->IsActiveInHierarchy());
}

TEST_F(SceneBuilderTests, AMissingOrWrongSceneFileFailsTheLoadWithTheFileNamed) {
    auto missing = Load("Nowhere");
    ASSERT_TRUE(missing->IsDone());
    // A failed load still counts as done. Its error is kept on the request instead of being thrown
    // to the caller.
    EXPECT_EQ(missing->GetError(), "content/scenes/Nowhere.json: the file does not exist");

    Write("scenes/Wrong.json", R"({"objects": [{"name": "Hud", "components": [{"type": "Follower",
                                   "leader": "Hud/Missing"}]}]})");
    auto wrong = Load("Wrong");
    EXPECT_EQ(wrong->GetError(),
              "content/scenes/Wrong.json: object 'Hud': Follower.leader: no object at \"Hud/Missing\"");
    // The reference fails while the scene is being built, and no partly built scene may stay
    // behind under that name.
    EXPECT_EQ(application.Get().GetScenes().FindScene("Wrong"), nullptr);
}

}  // namespace
}  // namespace Engine
