/*
 * Makes units through the factory and watches which model they wear as their tier changes. A tier
 * set on the cell's entity reaches the unit's model updater, which loads the model of that tier
 * and swaps it for the old one, so the effect shows some frames after the call. The tests
 * therefore run frames until the updater is idle or the names of the unit's children match. Models
 * are the children of the unit's object, and a replaced one can stay in that list for a while,
 * queued for destruction.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "field/spawning/SpawningFixture.h"
#include "field/units/UnitModelUpdater.h"
#include "ui/animators/UnitAnimatorController.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UnitModelTests : public SpawningFixture {
protected:
    // Starts the level for each test here, so the tests do not call Start themselves.
    void SetUp() override { Start(1); }

    // Waits for the unit's template, because the factory needs it loaded. The model of the
    // requested tier is not waited for; callers have to run frames before they look at it.
    Unit& Make(UnitType kind, int tier, LevelCell& cell) {
        std::shared_ptr<const Engine::Template> made = Finish(GetLoader().GetTemplate(unitTemplates.GetTemplate(kind)));
        return *Get<Engine::Factory<Unit, UnitParams>>().Create(UnitParams{made, tier, &cell});
    }

    // The names of the models the unit wears now (those not on their way out).
    static std::vector<std::string> Models(const Unit& unit) {
        std::vector<std::string> names;
        for (const auto& child : unit.GetObject().GetChildren())
            if (!child->IsDestroyQueued()) names.push_back(child->GetName());
        return names;
    }

    // Whether the loader has the template already, so that asking for it is answered at once.
    bool IsLoaded(const std::string& path) {
        // Asking is itself a request to load, so a path that was not loaded may be soon after. Ask
        // once per path, when the answer matters.
        Engine::Task<std::shared_ptr<const Engine::Template>> asked = GetLoader().GetTemplate(TemplateRef(path));
        return asked.IsDone();
    }
};

TEST_F(UnitModelTests, TheFactoryPutsAUnitOfTheTierOnTheCellInTheModelOfThatTier) {
    int generated = 0;
    Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::UnitGenerated, this, [&] { ++generated; });
    Unit& unit = Make(UnitType::MeleeWithSplash, 4, Cell(3, 2));
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(UnitOn(Cell(3, 2)), &unit);
    EXPECT_EQ(Cell(3, 2).GetEntity()->GetTier(), 4);
    EXPECT_EQ(unit.GetObject().GetParent(), &Cell(3, 2).GetObject());

    // The template's tier first, then the unit's.
    ASSERT_TRUE(RunUntil([&] { return Models(unit) == std::vector<std::string>{"MeleeWithSplash3"}; }))
        << "the highest listed tier not above 4";
    _app.RunFrames(5);
    EXPECT_FALSE(unit.GetObject().GetComponent<UnitModelUpdater>()->IsInProcess());
    // Counts the children directly, including those queued for destruction, which Models would
    // leave out.
    EXPECT_EQ(unit.GetObject().GetChildren().size(), 1u) << "the template's own model is gone";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

// Loading ahead means that the next tier's look is at hand when the unit reaches it: a Supporter
// of tier 2 already asks for the tier-3 model.
TEST_F(UnitModelTests, MakingAUnitStartsLoadingTheModelItWearsFromTheNextTier) {
    Make(UnitType::Supporter, 2, Cell(0, 0));
    Make(UnitType::MeleeWithSplash, 3, Cell(1, 0));
    // Gives the loads started above time to arrive, as IsLoaded does not wait.
    _app.RunFrames(3);
    EXPECT_TRUE(IsLoaded("templates/models/Supporter3")) << "its look changes at tier 3";
    EXPECT_FALSE(IsLoaded("templates/models/BeatsForward3")) << "no unit asked for it";
}

TEST_F(UnitModelTests, TierChangesDuringASwapAreAppliedInTurnAndTheLastOneWins) {
    Unit& unit = Make(UnitType::Supporter, 1, Cell(5, 1));
    Entity& entity = *Cell(5, 1).GetEntity();
    auto* updater = unit.GetObject().GetComponent<UnitModelUpdater>();
    // Lets the swap started by making the unit settle, so that the two below are the ones
    // observed.
    _app.RunFrames(5);
    // The tier-3 model has to be loaded; the tier-1 one is at hand, so a swap that did not wait would end first.
    entity.SetTier(3);
    // Follows in the same frame, while the tier-3 model is still on its way.
    entity.SetTier(1);
    size_t mostWorn = 0;
    // Looks after each single frame, because two models worn together might last no longer than
    // that.
    for (int frame = 0; frame < 30; ++frame) {
        _app.RunFrames(1);
        mostWorn = std::max(mostWorn, Models(unit).size());
    }
    EXPECT_FALSE(updater->IsInProcess());
    EXPECT_EQ(mostWorn, 1u) << "never two models at once";
    EXPECT_THAT(Models(unit), ElementsAre("Supporter1"));
}

TEST_F(UnitModelTests, ASwapThatFailsIsLoggedAndLetsTheNextOneRun) {
    Unit& unit = Make(UnitType::Supporter, 1, Cell(2, 3));
    auto* updater = unit.GetObject().GetComponent<UnitModelUpdater>();
    _app.RunFrames(10);
    ASSERT_THAT(Models(unit), ElementsAre("Supporter1"));

    // Settings that list no models of the kind.
    unitTemplates = ReadSettings<UnitTemplates>(R"({"_units": [], "_models": []})");
    Cell(2, 3).GetEntity()->SetTier(3);
    _app.RunFrames(2);
    // Has to hold before the next line reads the first error.
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("Supporter"));
    // A swap that failed but still counted as running would hold up those queued after it.
    EXPECT_FALSE(updater->IsInProcess());
    EXPECT_THAT(Models(unit), ElementsAre("Supporter1")) << "it keeps what it wore";

    unitTemplates = ReadSettings<UnitTemplates>(UnitTemplatesJson);
    // The entity was already set to 3 above. Setting the same tier again still asks for a swap,
    // and this one succeeds.
    Cell(2, 3).GetEntity()->SetTier(3);
    EXPECT_TRUE(RunUntil([&] { return Models(unit) == std::vector<std::string>{"Supporter3"}; }));
}

TEST_F(UnitModelTests, ANewModelKeepsTheFightingOrFallenPoseAndTheFacingOfTheOldOne) {
    // A clip without curves moves nothing, so the facing checked below comes from the controller
    // and not from an animation.
    WriteContent("animations/still.json", R"({"length": 1, "loop": true, "curves": []})");
    WriteContent("animations/unit.json", R"({
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Attack", "type": "Bool"},
                       {"name": "Knockdown", "type": "Bool"}],
        "states": [{"name": "Still", "clip": "animations/still"}]})");
    // Replaces the models of both tiers used here with ones that have an animator. This has to
    // happen before the unit is made and loads them.
    for (int tier : {1, 3}) {
        WriteContent(fmt::format("templates/models/Supporter{}.json", tier),
                     fmt::format(R"({{"name": "Supporter{}", "components": [
                         {{"type": "Animator", "controller": "animations/unit"}},
                         {{"type": "UnitAnimatorController"}}]}})",
                                 tier));
    }
    Unit& unit = Make(UnitType::Supporter, 1, Cell(4, 1));
    Entity& entity = *Cell(4, 1).GetEntity();
    auto* updater = unit.GetObject().GetComponent<UnitModelUpdater>();
    // Looks the controller up anew on each call, since a swap replaces the model and its
    // components with it.
    auto driver = [&] { return updater->GetCurrentModel()->GetComponent<UnitAnimatorController>(); };
    auto animator = [&] { return driver()->GetObject().GetComponent<Engine::Animator>(); };
    auto swapTo = [&](int tier, const char* model) {
        entity.SetTier(tier);
        // Waits for the updater as well as for the name, so that the new model has also been given
        // its pose.
        return RunUntil([&] { return !updater->IsInProcess() && Models(unit) == std::vector<std::string>{model}; });
    };
    ASSERT_TRUE(RunUntil([&] { return !updater->IsInProcess() && updater->GetCurrentModel(); }));

    // The first model idles, facing the player.
    EXPECT_EQ(driver()->GetCurrentAnimationType(), AnimationType::Idle);
    EXPECT_TRUE(animator()->GetBool("Idle"));
    // Toward the player is along negative z.
    EXPECT_GT(glm::dot(driver()->GetTransform().GetForward(), glm::vec3(0, 0, -1)), 0.999f);

    // The neighbouring cell lies in the positive x direction, which gives the facing expected
    // after the swap.
    glm::vec3 target = Cell(5, 1).GetObject().GetTransform().GetPosition();
    driver()->Attack(target);
    ASSERT_TRUE(swapTo(3, "Supporter3"));
    EXPECT_EQ(driver()->GetAnimationType(), AnimationType::Attack);
    EXPECT_EQ(driver()->GetLookAt(), target);
    EXPECT_TRUE(animator()->GetBool("Attack")) << "the merged unit goes on fighting";
    EXPECT_GT(glm::dot(driver()->GetTransform().GetForward(), glm::vec3(1, 0, 0)), 0.999f);

    // Names no target: the unit falls facing where it fought, and the swap has to carry that
    // direction over as well.
    driver()->Knockdown();
    ASSERT_TRUE(swapTo(1, "Supporter1"));
    EXPECT_EQ(driver()->GetAnimationType(), AnimationType::Knockdown);
    EXPECT_TRUE(animator()->GetBool("Knockdown")) << "and a fallen one stays down";
    EXPECT_GT(glm::dot(driver()->GetTransform().GetForward(), glm::vec3(1, 0, 0)), 0.999f);

    driver()->Idle();
    ASSERT_TRUE(swapTo(3, "Supporter3"));
    EXPECT_FALSE(animator()->GetBool("Attack")) << "one that stopped fighting is not dressed mid-swing";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(UnitModelTests, ATemplateThatIsNoUnitIsRefusedAndTheCellKeepsWhatItHad) {
    std::shared_ptr<const Engine::Template> blocker = GetAssets().LoadNow<Engine::Template>("templates/blocker");
    auto& factory = Get<Engine::Factory<Unit, UnitParams>>();
    // A loaded template without a unit is an error in the content, while no template at all is a
    // misuse of the factory, so the two raise different errors.
    EXPECT_THROW(static_cast<void>(factory.Create(UnitParams{blocker, 1, &Cell(6, 0)})), Engine::ContentError);
    EXPECT_THROW(static_cast<void>(factory.Create(UnitParams{nullptr, 1, &Cell(6, 0)})), Engine::InvalidOperationError);
    // Lets a frame pass so that anything half built and queued for destruction is gone before the
    // cell is examined.
    _app.RunFrames(1);
    EXPECT_EQ(Cell(6, 0).GetType(), ObjectType::None);
    EXPECT_TRUE(Cell(6, 0).GetObject().GetChildren().empty());
}

}  // namespace
}  // namespace Gameplay::Testing
