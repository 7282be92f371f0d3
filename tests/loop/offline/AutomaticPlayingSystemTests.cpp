// Time away played out on the real first level: the units' fights in order of tier with the game held still, the
// factories' coins paid at once on a return or held for the player until paid once, and spans from a clock set back
// to ten years that pay exactly what the factories made, never less than nothing.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/health/Health.h"
#include "combat/objects/UnitCombatController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/enums/GridKinds.h"
#include "data/enums/PlayKinds.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "loop/state/GameStateController.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameProbe.h"
#include "support/fixtures/TestApplication.h"

namespace Testing {
namespace {

using Gameplay::GameplayStateType;
using Gameplay::LevelCell;
using Gameplay::ObjectType;
using Seconds = Gameplay::AutomaticPlayingSystem::Duration;

// Ten years of 365 days, 315,360,000 seconds.
constexpr double TenYears = 10 * 365 * 24 * 3600.0;
// An upper bound on the frames a simulation may take, so one that never ends fails the test
// instead of hanging it.
constexpr int MaxFrames = 600;
// The first level's zombie in front of the shelter, with free cells on its left and right.
constexpr glm::ivec2 Zombie{4, 6};
// Both cells touch the zombie's cell in the same row, so a unit put on either can strike it.
constexpr glm::ivec2 LeftOfZombie{3, 6};
constexpr glm::ivec2 RightOfZombie{5, 6};

// The driver sits in an optional so that a test can close the game and open it again over the same
// data folder. Services belong to the running game, so references to them must not be kept across
// Reopen.
class AutomaticPlayingSystemTests : public ::testing::Test {
protected:
    AutomaticPlayingSystemTests() { Open(); }

    // The game again on the same data, as after a quit.
    void Reopen() {
        // The old game has to end before the next one opens the same folder, since its end is what
        // pays and stores a held reward.
        _driver.reset();
        Open();
    }

    template <class T>
    [[nodiscard]] T& Service() {
        // Throws instead of returning null, so the helpers below can hand out references without
        // checks of their own.
        T* service = GameProbe(_driver->GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }
    [[nodiscard]] Gameplay::AutomaticPlayingSystem& System() { return Service<Gameplay::AutomaticPlayingSystem>(); }
    [[nodiscard]] LevelCell& CellAt(glm::ivec2 coordinate) {
        return Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate(coordinate);
    }
    [[nodiscard]] GameplayStateType GetState() { return Service<Gameplay::GameStateController>().GetCurrentState(); }
    [[nodiscard]] Brennic::BigInteger Coins() { return Service<Gameplay::SoftCurrencySystem>().Get(); }
    [[nodiscard]] Brennic::BigInteger CoinsEarned() { return Service<Gameplay::SoftCurrencySystem>().GetTotal(); }

    // The shelter's factory, automated, at the start of a cycle: the one factory of the first level that works.
    Gameplay::Mine& WorkingShelter() {
        Gameplay::HeadOffice* office = Service<Gameplay::LevelGrid>().GetLevel()->GetHeadOffice();
        Gameplay::Mine* mine = office ? office->GetObject().GetComponent<Gameplay::Mine>() : nullptr;
        if (!mine) throw std::runtime_error("the shelter has no factory");
        // Only an automated factory works on its own while the player is away.
        mine->GetState()->SetAutomated(true);
        // From a timer of 0, a span of n whole cycles pays exactly n incomes; time left from
        // earlier frames would shift that count.
        mine->SetTimer(0);
        return *mine;
    }

    Engine::SceneObject& PutUnit(glm::ivec2 coordinate, int tier) {
        auto& factory = Service<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>();
        auto source = _driver->GetApplication().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(
            "templates/field/units/BeatsForward");
        // A taken cell would spoil the scene, so the cell is checked to be empty before the unit
        // is created on it.
        EXPECT_EQ(CellAt(coordinate).GetType(), ObjectType::None);
        Engine::Ref<Gameplay::Unit> unit = factory.Create(Gameplay::UnitParams{source, tier, &CellAt(coordinate)});
        return unit->GetObject();
    }

    // Starts a simulation and runs frames until it has ended.
    void Simulate(double seconds, bool autoreward, bool firstLoading) {
        // Starts the task and then drives it: part of the work is done inside the call, the rest
        // needs frames.
        Finish(System().SimulateTime(Seconds(seconds), autoreward, firstLoading));
    }
    void Finish(const Engine::Task<>& task) {
        // Stops as soon as the task is done, so no more frames than needed move the game's own
        // clocks.
        for (int frame = 0; frame < MaxFrames && !task.IsDone(); ++frame) _driver->RunFrames(1);
        // A fatal failure ends only this helper, not the test that called it.
        ASSERT_TRUE(task.IsDone()) << "the simulation did not end within " << MaxFrames << " frames";
    }

    // The order of these members matters: the driver is declared last and so destroyed first,
    // while the folder it writes to and the log it reports to still exist.
    LogCapture log;
    ScratchFolder data;
    std::optional<Driver> _driver;

private:
    void Open() {
        _driver.emplace(Driver::Settings{.dataFolder = data.GetPath() / "data"});
        // Returns only once the field is ready, so tests can use its cells and services at once.
        FieldPointer(*_driver).WaitReady();
    }
};

TEST_F(AutomaticPlayingSystemTests, UnitsFightFromTheHighestTierDownWithTheGameHeldAndThenTheStateComesBack) {
    // The weaker unit comes first in the grid's order, so if the tiers were ignored it would
    // strike first and the check below would fail.
    PutUnit(LeftOfZombie, 1);  // first in the grid's order
    PutUnit(RightOfZombie, 2);
    _driver->RunFrames(1);
    // Set by hand so that the state to come back to is known.
    Service<Gameplay::GameStateController>().SetCurrentState(GameplayStateType::Process);

    Gameplay::Health& zombie = *CellAt(Zombie).GetEntityObject()->GetComponent<Gameplay::Health>();
    std::vector<std::pair<float, GameplayStateType>> blows;
    float before = zombie.GetCurrentValue();
    // The event carries the new health, so the blow is the difference from the last value seen: a
    // fall from 10 to 6 is recorded as 4. The state is noted with each blow because it is back to
    // normal by the time the call returns.
    int listening = zombie.OnValueChanged.Subscribe([&](float value) {
        blows.emplace_back(before - value, GetState());
        before = value;
    });
    // The units fight inside this call, before it returns its task, so the listener can be removed
    // right after it and hears nothing from later frames.
    Engine::Task<> simulation = System().SimulateTime(Seconds(0.5), true, false);
    zombie.OnValueChanged.Unsubscribe(listening);

    // Stops the test before the blows are read by index.
    ASSERT_EQ(blows.size(), 2u);
    EXPECT_NEAR(blows[0].first, 2 * blows[1].first, 1e-6f) << "the tier-2 unit struck first, twice as hard";
    EXPECT_EQ(blows[0].second, GameplayStateType::SimulateTime);
    EXPECT_EQ(blows[1].second, GameplayStateType::SimulateTime);
    EXPECT_EQ(GetState(), GameplayStateType::Process) << "the unit pass is over when the call returns";
    Finish(simulation);
}

TEST_F(AutomaticPlayingSystemTests, AUnitWhoseFightFailsIsReportedAndNeitherTheGameNorTheOtherPassesStop) {
    Engine::SceneObject& broken = PutUnit(LeftOfZombie, 1);
    PutUnit(RightOfZombie, 1);
    Gameplay::Mine& shelter = WorkingShelter();
    // One frame with both units still valid, before one of them is broken.
    _driver->RunFrames(1);
    // A tier that has no damage: its fight throws.
    broken.GetComponent<Gameplay::Entity>()->SetTier(0);
    // A state other than Process, so the check after the call shows that the earlier state is
    // restored and not simply set to play, even when a fight has thrown.
    Service<Gameplay::GameStateController>().SetCurrentState(GameplayStateType::Loading);
    Gameplay::Health& zombie = *CellAt(Zombie).GetEntityObject()->GetComponent<Gameplay::Health>();
    const float health = zombie.GetCurrentValue();
    const Brennic::BigInteger coins = Coins();
    const double cycle = shelter.GetMiningDuration();

    // Two whole cycles from a timer of 0, which is why two incomes are expected at the end.
    Engine::Task<> simulation = System().SimulateTime(Seconds(2 * cycle), true, false);
    // The tier is made valid again before any further frame runs, so the frames of Finish do not
    // meet a unit without damage.
    broken.GetComponent<Gameplay::Entity>()->SetTier(1);
    EXPECT_EQ(GetState(), GameplayStateType::Loading);
    EXPECT_TRUE(log.Contains("[AutomaticPlayingSystem] - A unit could not play out the time away"));
    // The failing unit stands first in the grid and the other still struck, so the error ended one
    // fight and not the pass.
    EXPECT_LT(zombie.GetCurrentValue(), health) << "the other unit fought";
    Finish(simulation);
    EXPECT_EQ(Coins(), coins + 2 * shelter.GetIncome()) << "the factories still paid";
}

TEST_F(AutomaticPlayingSystemTests, AReturnPaysAtOnceAndAColdStartHoldsTheRewardUntilItIsPaidOnce) {
    Gameplay::Mine& shelter = WorkingShelter();
    const Brennic::BigInteger income = shelter.GetIncome();
    // With an income of 0 every sum below would hold without anything being paid.
    ASSERT_GT(income, 0);
    const double cycle = shelter.GetMiningDuration();
    std::vector<Brennic::BigInteger> offers;
    // Listens before the first simulation, so that an offer wrongly made on a return would be
    // caught too.
    System().OnNeedReward.Subscribe([&](const Brennic::BigInteger& reward) { offers.push_back(reward); });

    Brennic::BigInteger coins = Coins();
    Brennic::BigInteger earned = CoinsEarned();
    // The extra 0.4 seconds complete no cycle, so three incomes are paid and not more.
    Simulate(3 * cycle + 0.4, true, false);
    EXPECT_EQ(System().GetReward(), 3 * income);
    EXPECT_EQ(Coins(), coins + 3 * income);
    EXPECT_EQ(CoinsEarned(), earned + 3 * income);
    EXPECT_FALSE(System().IsRewardPending());
    EXPECT_TRUE(offers.empty()) << "a return offers nothing";

    // The simulation and its frames have moved the timer, so it goes back to 0 to make two cycles
    // pay two incomes again.
    shelter.SetTimer(0);
    coins = Coins();
    earned = CoinsEarned();
    Simulate(2 * cycle, false, true);
    EXPECT_EQ(offers, std::vector<Brennic::BigInteger>{2 * income});
    EXPECT_TRUE(System().IsRewardPending());
    EXPECT_EQ(Coins(), coins) << "held until the player takes it";

    // The offer doubled by an advertisement, then a second press.
    System().GetReward(2 * System().GetReward(), true);
    // With the offer at 2 incomes, the call above paid twice that, 4. Nothing is held any more, so
    // these two further calls add nothing, whichever flag they carry, and the coins stay at 4
    // incomes above the start.
    System().GetReward(true);
    System().GetReward(false);
    EXPECT_EQ(Coins(), coins + 4 * income);
    EXPECT_EQ(CoinsEarned(), earned + 4 * income);
    EXPECT_FALSE(System().IsRewardPending());
}

TEST_F(AutomaticPlayingSystemTests, AReturnWhileTheHeldRewardWaitsPaysItsOwnAndTheHeldOneStaysForThePlayer) {
    Gameplay::Mine& shelter = WorkingShelter();
    const Brennic::BigInteger income = shelter.GetIncome();
    const double cycle = shelter.GetMiningDuration();
    const Brennic::BigInteger coins = Coins();

    // The cold start's simulation and a return's, the second begun before the first has reached its factories.
    Engine::Task<> cold = System().SimulateTime(Seconds(3 * cycle), false, true);
    // No frame runs between the two calls, so both simulations are under way together and could
    // mix up their rewards if these were kept in one place.
    Engine::Task<> warm = System().SimulateTime(Seconds(2 * cycle), true, false);
    Finish(cold);
    Finish(warm);
    EXPECT_EQ(Coins(), coins + 2 * income) << "the return's coins at once";
    EXPECT_TRUE(System().IsRewardPending());
    // The reward read here is the cold start's 3 incomes, not the 2 of the return, although the
    // return ran to its end as well.
    EXPECT_EQ(System().GetReward(), 3 * income) << "the offer still holds the cold start's coins";

    // And a return after the offer is made, before the player answers it.
    shelter.SetTimer(0);
    // One more cycle, paid at once: the coins go from 2 to 3 incomes above the start, and the held
    // 3 are not touched.
    Simulate(cycle, true, false);
    EXPECT_EQ(Coins(), coins + 3 * income);
    ASSERT_TRUE(System().IsRewardPending());
    EXPECT_EQ(System().GetReward(), 3 * income);

    // Taking the offer adds its 3 incomes to the 3 already paid, 6 in all. Had the returns been
    // added to the offer, they would be paid twice.
    System().GetReward(System().GetReward(), true);
    EXPECT_EQ(Coins(), coins + 6 * income) << "each reward once";
    EXPECT_FALSE(System().IsRewardPending());
}

TEST_F(AutomaticPlayingSystemTests, AHeldRewardIsPaidWhenTheGameEndsAndIsThereAfterTheRestart) {
    Gameplay::Mine& shelter = WorkingShelter();
    const Brennic::BigInteger income = shelter.GetIncome();
    Simulate(2 * shelter.GetMiningDuration(), false, true);
    ASSERT_TRUE(System().IsRewardPending());
    // Read while the reward is still held, so these coins do not include it yet.
    const Brennic::BigInteger coins = Coins();

    // Nobody has answered the offer; closing the game is the only thing that can have paid it.
    Reopen();
    EXPECT_EQ(Coins(), coins + 2 * income);
    // What the new start holds is its own time away, too short for a cycle: nothing of the old reward again.
    EXPECT_EQ(System().GetReward(), Brennic::BigInteger(0));
}

TEST_F(AutomaticPlayingSystemTests, FromAClockSetBackToTenYearsAwayThePassesEndAndPayWhatTheFactoriesMadeAndNeverLess) {
    struct Case {
        const char* name;
        double seconds;
        bool autoreward;
    };
    // Only the last case has a span that can pay. A span of zero or less must give a reward of
    // exactly 0, both when it is paid at once and when it is offered.
    const Case cases[] = {
        {"the clock set back an hour", -3600, true},
        {"the clock set back, offered", -3600, false},
        {"no time at all", 0, true},
        {"ten years", TenYears, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running game, so the factory is put back to the start of a cycle
        // each time.
        Gameplay::Mine& shelter = WorkingShelter();
        const double cycle = shelter.GetMiningDuration();
        // The span is first rounded to whole seconds and then cut to whole cycles. If a cycle took
        // 7 seconds, ten years would give 45,051,428 of them, and the 4 seconds left over would
        // pay nothing. A negative span counts as no cycles.
        const auto cycles = static_cast<int64_t>(c.seconds > 0 ? std::trunc(std::nearbyint(c.seconds) / cycle) : 0);
        const Brennic::BigInteger made = shelter.GetIncome() * cycles;
        const Brennic::BigInteger coins = Coins();
        const float spawnClock = Service<Gameplay::SpawningSystem>().GetTimer();
        Service<Gameplay::GameStateController>().SetCurrentState(GameplayStateType::Process);

        // The two flags are opposites here: a case either pays at once like a return or offers
        // like a cold start.
        Simulate(c.seconds, c.autoreward, !c.autoreward);
        EXPECT_EQ(System().GetReward(), made);
        // An offered reward has to be taken before the coins are compared; taking one of 0 changes
        // nothing.
        if (!c.autoreward) System().GetReward(false);
        EXPECT_EQ(Coins(), coins + made);
        EXPECT_FALSE(System().IsRewardPending());
        EXPECT_EQ(GetState(), GameplayStateType::Process);
        // Only the frames of the simulation itself ran on the timer, from 0.
        if (c.seconds <= 0) EXPECT_TRUE(shelter.GetTimer() >= 0 && shelter.GetTimer() < 1) << shelter.GetTimer();
        // For a negative span the spawners' clock ends on its old value rounded to a whole number,
        // so 12.4 would become 12: it is not turned back by the hour.
        if (c.seconds < 0)
            EXPECT_EQ(Service<Gameplay::SpawningSystem>().GetTimer(), std::nearbyint(spawnClock)) << "nor forwards";
    }
    // The message is worked out only when the expectation fails, so the first error is not asked
    // of an empty list.
    EXPECT_TRUE(log.GetErrors().empty()) << log.GetErrors().front();
}

}  // namespace
}  // namespace Testing
