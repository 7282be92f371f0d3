// The last level played again and again, as a player past the last level does: each round leaves nothing behind,
// neither objects of the scenes, nor tasks, nor event handlers.
#include <cstddef>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "flows/DriverFlow.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

struct Census {
    size_t objects = 0;
    size_t tasks = 0;
    long handlers = 0;
    size_t globalCallbacks = 0;

    [[nodiscard]] std::string Describe() const {
        return fmt::format("{} objects, {} tasks, {} handlers, {} global callbacks", objects, tasks, handlers,
                           globalCallbacks);
    }
};

class ReplayTheLastLevelFlow : public DriverFlow {
protected:
    template <class T>
    T& Service() {
        T* service = GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("The game scene is not running");
        return *service;
    }

    Census Take() {
        Census census;
        std::function<void(const Engine::SceneObject&)> count = [&](const Engine::SceneObject& object) {
            ++census.objects;
            for (const auto& child : object.GetChildren()) count(*child);
        };
        for (Engine::Scene* scene : driver.GetApplication().GetScenes().GetScenes()) {
            for (const auto& root : scene->GetRoots()) count(*root);
        }
        census.tasks = driver.GetApplication().GetTasks().GetLiveCount();
        census.handlers = Engine::EventHandlers::GetHeldCount();
        census.globalCallbacks = Service<Brennic::GlobalEventsSystem>().GetCallbackCount();
        return census;
    }

    // The exit's way out of the level: finished, then completed; the last level comes again.
    void PlayAgain() {
        auto& progress = Service<Gameplay::LevelProgress>();
        progress.OpenNextLevel();
        progress.LevelComplete();
        Do("wait 1");
        Do("ready");
        ASSERT_EQ(Ask("state")["level"], 10);
        // The same moment of each round: the level's first seconds, before play has made a difference.
        Do("wait 5");
    }
};

TEST_F(ReplayTheLastLevelFlow, PlayingTheLastLevelThreeTimesMoreGrowsNoObjectsTasksOrHandlers) {
    Do("ready");
    Service<Gameplay::LevelProgress>().LoadLevel(9);
    Do("wait 1");
    Do("ready");
    ASSERT_EQ(Ask("state")["level"], 10);
    PlayAgain();
    Census first = Take();
    std::vector<Census> rounds;
    for (int round = 0; round < 3; ++round) {
        PlayAgain();
        rounds.push_back(Take());
    }
    for (size_t round = 0; round < rounds.size(); ++round) {
        const Census& now = rounds[round];
        SCOPED_TRACE(fmt::format("round {}: {} against {} at first", round + 2, now.Describe(), first.Describe()));
        // The level's spawners and loot keep their own time, so a few objects may come or go; a leak grows by a
        // level's worth each round.
        EXPECT_LE(now.objects, first.objects + first.objects / 50);
        EXPECT_LE(now.tasks, first.tasks + 2);
        EXPECT_LE(now.handlers, first.handlers + first.handlers / 50);
        EXPECT_LE(now.globalCallbacks, first.globalCallbacks);
    }
    EXPECT_GT(first.objects, 500u) << "the census counted the level";
    EXPECT_GT(first.handlers, 100);
    std::cout << fmt::format("First round: {}; fourth: {}\n", first.Describe(), rounds.back().Describe());
    EXPECT_EQ(Ask("state")["errors"], 0);
}

}  // namespace
}  // namespace Testing
