/*
 * Checks a pool that makes copies of a template under a parent object and hands out their
 * components. A copy counts as free while its own active flag is off, so most tests switch flags,
 * through the pool or directly, and then look at which copy comes next. The fixture supplies a
 * scratch folder with two templates, an application that knows the Spark component, and the parent
 * in a scene. Destroying objects needs a frame to take effect, which the tests run explicitly.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectsPool.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

class Spark : public Engine::Component {};

class ObjectsPoolTests : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the files are written after the
    // application starts but before any test loads them. The registration ties the text "Spark" in
    // the template to the class.
    ObjectsPoolTests() {
        folder.Write("templates/spark.json", R"({"name": "Spark", "components": [{"type": "Spark"}]})");
        folder.Write("templates/plain.json", R"({"name": "Plain"})");
        application.Get().GetStatic<Engine::ContentTypes>().RegisterComponent<Spark>("Spark");
    }

    std::shared_ptr<const Engine::Template> Load(const char* path) {
        return application.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(path);
    }
    std::shared_ptr<const Engine::Template> SparkTemplate() { return Load("templates/spark"); }

    static std::vector<bool> ActiveFlags(const ObjectsPool<Spark>& pool) {
        std::vector<bool> flags;
        // Reads each copy's own flag, not the state inherited from its parents. It goes through
        // every handle, so it must not be used on a pool with a destroyed copy.
        for (int i = 0; i < pool.GetCount(); ++i) flags.push_back(pool[i]->GetObject().IsActiveSelf());
        return flags;
    }

    // The order of these members matters, as each is built from the one before: folder,
    // application, scene, parent.
    Testing::ScratchFolder folder;
    Testing::TestApplication application{folder.GetPath()};
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Test");
    Engine::SceneObject& parent = scene.CreateObject("Effects");
};

TEST_F(ObjectsPoolTests, MakesItsCopiesInactiveUnderTheParentAndHandsThemOutInOrder) {
    ObjectsPool<Spark> pool(SparkTemplate(), 3, parent);
    ASSERT_EQ(pool.GetCount(), 3);
    ASSERT_EQ(parent.GetChildren().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Position i in the pool is child i of the parent, so the copies are made in list order.
        EXPECT_EQ(&pool[i]->GetObject(), parent.GetChildren()[static_cast<size_t>(i)].get());
        EXPECT_EQ(pool[i]->GetObject().GetName(), "Spark");
    }
    EXPECT_EQ(ActiveFlags(pool), (std::vector<bool>{false, false, false}));

    // Each request takes the first inactive copy and activates it, which makes the next request
    // move on to the following place.
    EXPECT_EQ(pool.GetObject(), pool[0].Get());
    EXPECT_EQ(pool.GetObject(), pool[1].Get());
    EXPECT_EQ(ActiveFlags(pool), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(pool.GetParentObject(), &parent);
    EXPECT_FALSE(pool.IsExpandable());
}

TEST_F(ObjectsPoolTests, AFixedPoolThatIsExhaustedAnswersNullAndMakesNothing) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    ASSERT_NE(pool.GetObject(), nullptr);
    ASSERT_NE(pool.GetObject(), nullptr);
    // Both copies are active by now, so the third request finds none free and, without expansion,
    // returns null.
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.GetCount(), 2);
    EXPECT_EQ(parent.GetChildren().size(), 2u);
}

TEST_F(ObjectsPoolTests, AnExpandablePoolGrowsByOneWhenNothingIsFree) {
    ObjectsPool<Spark> pool(SparkTemplate(), 0, parent, true);
    EXPECT_EQ(pool.GetCount(), 0);
    Spark* first = pool.GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.GetCount(), 1);
    EXPECT_TRUE(first->GetObject().IsActiveSelf());

    Spark* second = pool.GetObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.GetCount(), 2);
    pool.ReturnToPool(first);
    // A returned copy is used again before the pool grows, so the count stays at 2.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_EQ(pool.GetCount(), 2);
}

TEST_F(ObjectsPoolTests, WithoutActivationTheSameCopyIsHandedOutAgain) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    Spark* first = pool.GetObject(false);
    EXPECT_FALSE(first->GetObject().IsActiveSelf());
    // A copy handed out without activation is still free by its flag. A caller that needs two
    // different copies has to activate the first before asking again.
    EXPECT_EQ(pool.GetObject(false), first);
}

TEST_F(ObjectsPoolTests, ACopyIsFreeByItsOwnFlagWhoeverDeactivatedIt) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    Spark* first = pool.GetObject();
    (void)pool.GetObject();
    // An inactive parent leaves the copies' own flags as they are: they stay in use.
    parent.SetActive(false);
    EXPECT_EQ(pool.GetObject(), nullptr);
    parent.SetActive(true);

    // Switching the flag off directly frees the copy just as ReturnToPool would; the pool keeps no
    // separate record of what is in use.
    first->GetObject().SetActive(false);
    EXPECT_EQ(pool.GetObject(), first);
}

TEST_F(ObjectsPoolTests, ReturningTouchesOnlyActiveCopiesOfThisPool) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    // Shares the parent with the first pool, so a copy's owner cannot be told from its place in
    // the scene.
    ObjectsPool<Spark> other(SparkTemplate(), 1, parent);
    Spark* stranger = other.GetObject();
    pool.ReturnToPool(stranger);
    pool.ReturnToPool(nullptr);
    EXPECT_TRUE(stranger->GetObject().IsActiveSelf());

    (void)pool.GetObject();
    (void)pool.GetObject();
    pool.ReturnAllToPool();
    EXPECT_EQ(ActiveFlags(pool), (std::vector<bool>{false, false}));
    EXPECT_EQ(pool.GetObject(), pool[0].Get());
}

TEST_F(ObjectsPoolTests, ADestroyedCopyKeepsItsPlaceAndIsNeverHandedOut) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    pool[0]->GetObject().Destroy();
    application.RunFrames(1);
    EXPECT_EQ(pool.GetCount(), 2);
    // The handle of a destroyed copy tests false but still counts. Requests skip that place, so
    // the pool of two has one copy to give and then answers null.
    EXPECT_FALSE(pool[0]);
    EXPECT_EQ(pool.GetObject(), pool[1].Get());
    EXPECT_EQ(pool.GetObject(), nullptr);
    // Has to step over the dead handle in place 0 to reach the live copy in place 1.
    pool.ReturnAllToPool();
    EXPECT_FALSE(pool[1]->GetObject().IsActiveSelf());
}

TEST_F(ObjectsPoolTests, TheIndexerReplacesACopyAndRefusesPositionsOutsideTheList) {
    ObjectsPool<Spark> pool(SparkTemplate(), 2, parent);
    // Copies the handle, so it still refers to the original copy after place 0 is overwritten.
    Engine::Ref<Spark> first = pool[0];
    pool[0] = pool[1];
    EXPECT_EQ(pool[0], pool[1]);
    EXPECT_FALSE(pool[0] == first);
    // With two copies the valid positions are 0 and 1; both neighbours of that range are tried.
    EXPECT_THROW((void)pool[2], Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)pool[-1], Engine::ArgumentOutOfRangeError);
}

TEST_F(ObjectsPoolTests, BadSettingsAreRefusedWithAnErrorThatSaysWhy) {
    EXPECT_THROW(ObjectsPool<Spark>(SparkTemplate(), -1, parent), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(ObjectsPool<Spark>(nullptr, 1, parent), Engine::InvalidOperationError);
    // Written out by hand because the message is compared as well. FAIL covers the path on which
    // nothing is thrown.
    try {
        ObjectsPool<Spark> pool(Load("templates/plain"), 1, parent);
        FAIL() << "a template without the component was accepted";
    } catch (const Engine::InvalidOperationError& error) {
        // The text includes the scope in which Spark is declared, so moving or renaming the class
        // changes the expected message.
        EXPECT_STREQ(error.what(),
                     "The pool's template templates/plain has no Brennic::(anonymous namespace)::Spark "
                     "on its root");
    }
}

TEST_F(ObjectsPoolTests, APoolWhoseParentIsGoneCannotGrowAndSaysSo) {
    // With a size of 0 no copy is made here, so the first request has to create one, and by then
    // the parent is gone.
    ObjectsPool<Spark> pool(SparkTemplate(), 0, parent, true);
    parent.Destroy();
    application.RunFrames(1);
    EXPECT_EQ(pool.GetParentObject(), nullptr);
    EXPECT_THROW((void)pool.GetObject(), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Brennic
