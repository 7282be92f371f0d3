/*
 * Each test brings the real game up, disturbs one service directly or through a raised event, and
 * reads that service back. The services are looked up only once the game scene exists. The level's
 * readiness matters most here, because a resume leads to play only after the level is initialized
 * and to loading before that.
 */
#include <gtest/gtest.h>

#include "GameLoopFlow.h"
#include "data/enums/EconomyKinds.h"
#include "loop/modes/GameModeController.h"
#include "loop/modes/ShopController.h"

// The small state services every part of the game reads: the game state across pause and resume, the one game mode,
// and the shop's chapter.
namespace Testing {
namespace {

using Brennic::GlobalEventType;
using Gameplay::GameplayStateType;
using Gameplay::ShopChapterType;

class GameStateFlowTests : public GameLoopFlow {};

TEST_F(GameStateFlowTests, APauseHoldsTheGameAndAResumeGoesBackToPlayNeverToTheTutorial) {
    Do("ready");
    auto& state = Service<Gameplay::GameStateController>();
    // The state set here is not what the resume returns to: Tutorial, for example, goes to Pause
    // and then to Process.
    for (GameplayStateType before :
         {GameplayStateType::Process, GameplayStateType::Tutorial, GameplayStateType::SimulateTime}) {
        SCOPED_TRACE(Engine::GetEnumName(before));
        state.SetCurrentState(before);
        driver.Pause();
        EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Pause);
        driver.Resume();
        EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Process);
    }
}

TEST_F(GameStateFlowTests, AResumeBeforeTheLevelIsReadyStaysInLoadingAndTheLevelStillComesUp) {
    RunUntilGameScene();
    auto& state = Service<Gameplay::GameStateController>();
    driver.RunFrames(1);
    // Were the level up already, the resume would rightly give Process, so the test stops here
    // instead of checking the wrong moment.
    ASSERT_FALSE(state.IsLevelInitialized());
    driver.Pause();
    EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Pause);
    driver.Resume();
    EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Loading);
    Do("ready");
    EXPECT_EQ(state.GetCurrentState(), GameplayStateType::Process);
}

TEST_F(GameStateFlowTests, TheGameIsPlayedInTheStaticModeWhateverWasStored) {
    // Stored before the level is made ready, so the start finds a mode other than the one
    // expected.
    GetPreferences().SetInt("GameMode", static_cast<int>(Gameplay::GameModeType::Aggressive));
    Do("ready");
    EXPECT_EQ(Service<Gameplay::GameModeController>().GetCurrentGameMode(), Gameplay::GameModeType::Static);
    EXPECT_EQ(GetPreferences().GetInt("GameMode"), 1) << "the stored mode is written over at the start";
}

TEST_F(GameStateFlowTests, TheShopOpensOnTheChapterOfTheLastRequest) {
    Do("ready");
    auto& shop = Service<Gameplay::ShopController>();
    EXPECT_EQ(shop.GetCurrentType(), ShopChapterType::Containers);
    EXPECT_FALSE(shop.IsOpen());
    struct Case {
        GlobalEventType first;
        GlobalEventType last;
        ShopChapterType chapter;
    };
    // The first two cases raise the same events in opposite orders, so only the later one can
    // explain the chapter; the third shows that a repeat changes nothing.
    const Case cases[] = {
        {GlobalEventType::NeedMoreUpgradeCurrency, GlobalEventType::NeedMoreHardCurrency, ShopChapterType::Banknotes},
        {GlobalEventType::NeedMoreHardCurrency, GlobalEventType::NeedMoreUpgradeCurrency, ShopChapterType::Pills},
        {GlobalEventType::NeedMoreHardCurrency, GlobalEventType::NeedMoreHardCurrency, ShopChapterType::Banknotes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::GetEnumName(c.chapter));
        // No case expects Containers, so a chapter left by the case before cannot pass for this
        // one's.
        shop.SetCurrentType(ShopChapterType::Containers);
        Raise(c.first);
        Raise(c.last);
        EXPECT_EQ(shop.GetCurrentType(), c.chapter);
    }
}

}  // namespace
}  // namespace Testing
