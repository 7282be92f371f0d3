// The field's effect pools and the service that plays their effects, over still test bursts that free themselves
// after half a second.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/vfx/VfxController.h"
#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxPools.h"
#include "data/content/VfxSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/core/Errors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/TestApplication.h"
#include "support/game/FieldEffects.h"

namespace Gameplay {
namespace {

// Keeps one application, one scene and one VfxParent for each test. The tests make their own pools
// and controller, since those depend on the settings and offset under test.
class VfxPoolsTests : public ::testing::Test {
protected:
    // The callback writes the effects' files into the scratch folder that the application reads
    // from.
    VfxPoolsTests()
        : effects([this](std::string_view path, std::string_view text) { content.Write(path, text); }),
          parent(
              application.Get().GetScenes().CreateScene("Game").CreateObject("VfxParent").AddComponent<VfxParent>()) {}

    // Includes inactive copies, as the pools keep theirs under the parent. Call it again after a
    // request that may add a copy rather than hold on to the span.
    [[nodiscard]] std::span<const std::shared_ptr<Engine::SceneObject>> GetCopies() const {
        return parent.GetObject().GetChildren();
    }
    // Relies on each copy bearing the name of its kind, which the first test below checks.
    [[nodiscard]] int CountCopies(const std::string& name) const {
        int count = 0;
        for (const auto& copy : GetCopies()) count += copy->GetName() == name ? 1 : 0;
        return count;
    }

    ::Testing::ScratchFolder content;
    ::Testing::TestApplication application{content.GetPath()};
    // Members are built in declaration order: the callback given to this one writes to the folder,
    // and the parent needs a running application, so both must stay above.
    Testing::FieldEffects effects;
    VfxParent& parent;
};

TEST_F(VfxPoolsTests, EachKindStartsWithOneStillCopyUnderTheParentInTheSettingsOrder) {
    VfxPools pools(effects.settings, parent);
    ASSERT_EQ(GetCopies().size(), effects.settings.Elements.size());
    // Child i must belong to settings row i, so a change in the order of creation fails here even
    // when the count is right.
    for (size_t i = 0; i < GetCopies().size(); ++i) {
        EXPECT_EQ(GetCopies()[i]->GetName(), Brennic::DescribeMember(effects.settings.Elements[i].Type));
        EXPECT_FALSE(GetCopies()[i]->IsActiveSelf()) << GetCopies()[i]->GetName();
    }
    // A copy handed out is still inactive, so asking again before it plays hands out the same one.
    Engine::ParticleSystem* merge = pools.GetEffect(VfxType::UnitsMerge);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->GetObject().GetName(), "UnitsMerge");
    EXPECT_FALSE(merge->GetObject().IsActiveSelf());
    EXPECT_EQ(pools.GetEffect(VfxType::UnitsMerge), merge);
}

TEST_F(VfxPoolsTests, ASecondEffectWhileTheFirstPlaysIsANewCopyAndAfterTheResetTheFirstIsHandedOutAgain) {
    VfxPools pools(effects.settings, parent);
    VfxController controller(pools, parent);
    // Asking for the copy before the effect starts gives the test a pointer to the one that
    // StartEffect will pick, because a request alone does not take it.
    Engine::ParticleSystem* first = pools.GetEffect(VfxType::ZombieDeath);
    controller.StartEffect(VfxType::ZombieDeath, {1, 0, 2});
    ASSERT_TRUE(first->GetObject().IsActiveSelf());

    // The first copy is active now, so the pool has none free and must make another, which brings
    // the count from 1 to 2.
    Engine::ParticleSystem* second = pools.GetEffect(VfxType::ZombieDeath);
    EXPECT_NE(second, first);
    EXPECT_EQ(CountCopies("ZombieDeath"), 2);
    controller.StartEffect(VfxType::ZombieDeath, {3, 0, 2});
    EXPECT_TRUE(second->GetObject().IsActiveSelf());
    EXPECT_EQ(CountCopies("ZombieDeath"), 2) << "the second effect took the copy made for it";

    controller.Reset();
    for (const auto& copy : GetCopies()) EXPECT_FALSE(copy->IsActiveSelf()) << copy->GetName();
    EXPECT_TRUE(first->GetParticles().empty()) << "a copy taken back stops and clears its burst";
    // Both copies are free after the reset, and the one made first wins.
    EXPECT_EQ(pools.GetEffect(VfxType::ZombieDeath), first);
    EXPECT_EQ(CountCopies("ZombieDeath"), 2) << "the pool keeps what it made";
}

TEST_F(VfxPoolsTests, AnEffectPlaysAtItsPointRaisedByTheParentsOffsetAndFreesItselfWhenItsBurstIsOver) {
    // With this offset the point (2, 0, 5) becomes (2, 0.3, 5): the offset is added to the point
    // and does not replace it.
    parent.SetOffset({0, 0.3f, 0});
    VfxPools pools(effects.settings, parent);
    VfxController controller(pools, parent);
    Engine::ParticleSystem* landing = pools.GetEffect(VfxType::CreateSpawner);
    controller.StartEffect(VfxType::CreateSpawner, {2, 0, 5});
    EXPECT_TRUE(landing->GetObject().IsActiveSelf());
    EXPECT_TRUE(landing->IsPlaying());
    glm::vec3 at = landing->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 0.3f);
    EXPECT_FLOAT_EQ(at.z, 5);

    // The extra 0.1 s carries the run past the end of the burst, so the copy has gone inactive
    // without a call to Reset.
    application.RunSeconds(Testing::FieldEffects::BurstSeconds + 0.1);
    EXPECT_FALSE(landing->GetObject().IsActiveSelf());
    EXPECT_EQ(pools.GetEffect(VfxType::CreateSpawner), landing);
    EXPECT_EQ(CountCopies("CreateSpawner"), 1);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(VfxPoolsTests, TwoRowsOfOneKindStopTheConstruction) {
    // The third row repeats the kind of the first with another template, so it is the kind that
    // must be unique. The row between them shows that the repeat need not be adjacent.
    VfxSettings twice = Testing::ReadSettings<VfxSettings>(R"({"Elements": [
        {"Type": "UnitsMerge", "Template": "templates/vfx/UnitsMerge"},
        {"Type": "ZombieDeath", "Template": "templates/vfx/ZombieDeath"},
        {"Type": "UnitsMerge", "Template": "templates/vfx/CreateSpawner"}]})");
    try {
        VfxPools pools(twice, parent);
        // Reached only if the constructor did not throw. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "the pools were made";
    } catch (const Engine::InvalidOperationError& error) {
        // The message has to name the repeated kind, so that the faulty row can be found in the
        // settings.
        EXPECT_NE(std::string(error.what()).find("UnitsMerge"), std::string::npos) << error.what();
    }
}

TEST_F(VfxPoolsTests, AKindTheSettingsLackIsTheirErrorAndTheControllerLogsItAndPlaysNothing) {
    VfxSettings mergeOnly = Testing::ReadSettings<VfxSettings>(
        R"({"Elements": [{"Type": "UnitsMerge", "Template": "templates/vfx/UnitsMerge"}]})");
    VfxPools pools(mergeOnly, parent);
    // Asked directly, the pools throw; the controller below meets the same error but must not let
    // it out to its caller.
    EXPECT_THROW((void)pools.GetEffect(VfxType::DestroyBorder), Engine::InvalidOperationError);

    VfxController controller(pools, parent);
    controller.StartEffect(VfxType::DestroyBorder, {0, 0, 0});
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(application.GetLog().Contains("DestroyBorder"));
    // The failed request adds no child: the single copy is the UnitsMerge one made at
    // construction.
    ASSERT_EQ(GetCopies().size(), 1u);
    EXPECT_FALSE(GetCopies()[0]->IsActiveSelf());
}

TEST_F(VfxPoolsTests, OnceTheParentIsGoneNothingPlaysAndNothingIsLogged) {
    VfxPools pools(effects.settings, parent);
    VfxController controller(pools, parent);
    parent.GetObject().Destroy();
    // Lets a frame pass after Destroy, so that both calls below meet a parent that is already
    // gone. From here the test reads only the log, since GetCopies would go through that parent.
    application.RunFrames(1);
    controller.StartEffect(VfxType::UnitsMerge, {0, 0, 0});
    controller.Reset();
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay
