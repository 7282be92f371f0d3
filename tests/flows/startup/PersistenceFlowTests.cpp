/*
 * Plays the real start twice over one data folder and checks that the second run reads back what
 * the first one changed. Start opens the loading scene and runs frames until the game scene is
 * active; the services are then reached through BrennicSystems or the game scene's container.
 * StartAgain restarts the application between the two runs, so each run has to fetch its services
 * anew.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "data/cards/CardsController.h"
#include "data/chests/FreeChestController.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "engine/di/Container.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "framework/startup/BrennicSystems.h"

namespace Brennic::Testing {
namespace {

class PersistenceFlowTests : public StartupTest {
protected:
    // Starts the game as the player does and runs until the first game scene is in play.
    BrennicSystems& Start() {
        Open("Loading");
        EXPECT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
        RunFor(0.2);  // the values' first events
        return *BrennicSystems::GetInstance();
    }
    // A service of the game scene's container.
    template <class T>
    T& GetGameService() {
        // Looked up by scene and object name on every call, with no null checks on the way, so it
        // may be called only while the game scene is loaded.
        return GetScenes()
            .FindScene("Game")
            ->FindObject("GameSystems")
            ->GetComponent<Engine::Container>()
            ->Resolve<T>();
    }
    void StartAgain() {
        // The restarted application needs its storage opened again; passing the same folder is
        // what lets the second run find the first run's values.
        app.Restart();
        app.Get().OpenStorage(dataFolder.GetPath());
    }
};

TEST_F(PersistenceFlowTests, WhatOneRunWritesTheNextReads) {
    // A reward kind that pays into experience, so that a reward can be seen to last before the game's currencies exist.
    folder.Write("Settings/RewardsSystemSettings.json",
                 R"({"rewards": [{"name": "UpgradeCurrency", "resourceType": "Xp", "sprite": "sprites/pill"}]})");
    {
        // The inner block ends the life of this reference, and of the one to the free chests,
        // before the restart, so that neither can be used after it.
        BrennicSystems& systems = Start();
        EXPECT_TRUE(systems.GetSoundSystem().GetSoundOn());
        EXPECT_TRUE(systems.GetSoundSystem().GetMusicOn());
        systems.GetProgressSystem().OpenLevel(3);
        systems.GetRewardsSystem().GiveReward(RewardStruct(RewardType::UpgradeCurrency, "250"));
        systems.GetSoundSystem().SetSoundOn(false);
        systems.GetSoundSystem().SetMusicOn(false);
        EXPECT_EQ(GetGameService<Gameplay::SoftCurrencySystem>().Get(), 5) << "the first level starts with 5 coins";
        GetGameService<Gameplay::SoftCurrencySystem>().Add(Brennic::BigInteger("123456789012345678901234567890"));
        GetGameService<Gameplay::HardCurrencySystem>().Add(7);
        GetGameService<Gameplay::CardsController>().AddCards(Gameplay::CardType::Water, 3);
        auto& freeChests = GetGameService<Gameplay::FreeChestController>();
        EXPECT_EQ(freeChests.GetCount(), 2) << "a fresh installation has both free chests";
        freeChests.OpenChest();
        RunFor(0.1);
    }
    StartAgain();
    BrennicSystems& systems = Start();
    EXPECT_EQ(systems.GetProgressSystem().GetCurrentProgressLevel(), 3);
    EXPECT_EQ(systems.GetResourcesSystem().GetInt().Get(ResourceType::Xp), 250);
    EXPECT_FALSE(systems.GetSoundSystem().GetSoundOn());
    EXPECT_FALSE(systems.GetSoundSystem().GetMusicOn());
    // The 5 starting coins plus the amount added end in 895; a second grant would make the sum end
    // in 900. The 30 digits also show that a value far beyond 64 bits is kept whole.
    EXPECT_EQ(GetGameService<Gameplay::SoftCurrencySystem>().Get(),
              Brennic::BigInteger("123456789012345678901234567895"))
        << "kept, and the start-up grant is not paid again";
    EXPECT_EQ(GetGameService<Gameplay::HardCurrencySystem>().Get(), 7);
    const Gameplay::CardsDataElement* water =
        GetGameService<Gameplay::CardsController>().GetCardData(Gameplay::CardType::Water);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->CurrentNumber, 3);
    EXPECT_EQ(GetGameService<Gameplay::FreeChestController>().GetCount(), 1) << "the used slot is still cooling";
    // The message is built only if the check fails, that is when there are errors, so front() is
    // not called on an empty list.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << app.GetLog().GetErrors().front();
}

}  // namespace
}  // namespace Brennic::Testing
