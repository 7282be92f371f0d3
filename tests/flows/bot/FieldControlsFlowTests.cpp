// The controls of the shelter and of a working factory lie on their buildings: a finger pressing the middle of any
// cell beside one reaches the field, so that a unit fighting there can be dragged away and the view scrolled from
// there. Played on the real first level, with the factory's Collect button showing.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "flows/DriverFlow.h"
#include "support/driver/Bot.h"
#include "support/driver/FieldPointer.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

// The level's first working factory, at the left of the first border.
const Json FactoryCell = {1, 10};
constexpr double LongestPlayToTheFactory = 400;
constexpr double BotTurn = 10;
constexpr int MostCycleWaits = 300;

class FieldControls : public DriverFlow {
protected:
    // The factory or shelter on the cell; an empty object when none stands there.
    static Json FindMine(const Json& state, const Json& cell) {
        for (const Json& object : state["objects"]) {
            if (object["type"] != "Mine") continue;
            for (const Json& taken : object["cells"]) {
                if (taken == cell) return object;
            }
        }
        return Json::object();
    }

    // The cells beside the object's footprint, on the grid, that are not its own.
    static std::vector<glm::ivec2> GetCellsAround(const Json& object, const Json& grid) {
        std::vector<glm::ivec2> around;
        auto isOwn = [&](glm::ivec2 cell) {
            for (const Json& taken : object["cells"]) {
                if (taken == Json{cell.x, cell.y}) return true;
            }
            return false;
        };
        for (const Json& taken : object["cells"]) {
            glm::ivec2 at{taken[0].get<int>(), taken[1].get<int>()};
            for (glm::ivec2 side : {glm::ivec2{0, 1}, glm::ivec2{1, 0}, glm::ivec2{0, -1}, glm::ivec2{-1, 0}}) {
                glm::ivec2 next = at + side;
                bool onGrid = next.x >= 0 && next.y >= 0 && next.x < grid["columns"].get<int>() &&
                              next.y < grid["rows"].get<int>();
                if (onGrid && !isOwn(next) && std::ranges::find(around, next) == around.end()) around.push_back(next);
            }
        }
        return around;
    }

    // The name of the interface's graphic that a press on the cell's middle would go to; empty when it reaches the
    // field. A cell that no scroll brings between the bars (the scenery under the interface's bars) is skipped.
    std::string FindCover(glm::ivec2 cell, int& checked) {
        FieldPointer pointer(driver);
        try {
            pointer.BringIntoView(cell);
        } catch (const Engine::InvalidOperationError&) {
            return {};
        }
        ++checked;
        std::vector<Engine::RaycastResult> results;
        Engine::EventSystem::Get().RaycastAll(pointer.GetScreenPoint(cell), results);
        for (const Engine::RaycastResult& hit : results) {
            if (hit.canvas && hit.object) return hit.object->GetName();
        }
        return {};
    }

    void ExpectAroundOpen(const Json& building, const Json& grid, const std::string& name) {
        int checked = 0;
        for (glm::ivec2 cell : GetCellsAround(building, grid)) {
            std::string cover = FindCover(cell, checked);
            EXPECT_EQ(cover, "") << fmt::format("the cell ({}, {}) beside the {} lies under its control", cell.x,
                                                cell.y, name);
        }
        EXPECT_GE(checked, 6) << "the cells beside the " << name << " were looked at";
    }
};

TEST_F(FieldControls, TheShelterAndAWorkingFactoryLeaveTheCellsAroundThemToTheField) {
    Do("ready");
    Bot bot(driver);
    Json state = Ask("state");
    while (!FindMine(state, FactoryCell).value("active", false) &&
           state["time"].get<double>() < LongestPlayToTheFactory) {
        bot.Play(BotTurn);
        state = Ask("state");
    }
    ASSERT_TRUE(FindMine(state, FactoryCell).value("active", false)) << "the bot got the first factory working";
    for (int wait = 0; wait < MostCycleWaits && !FindMine(state, FactoryCell).value("waiting", false); ++wait) {
        driver.Wait(0.1);
        state = Ask("state");
    }
    ASSERT_TRUE(FindMine(state, FactoryCell).value("waiting", false)) << "the factory's Collect button shows";

    ExpectAroundOpen(FindMine(state, FactoryCell), state["grid"], "factory");
    for (const Json& object : state["objects"]) {
        if (object["type"] == "Mine" && object["cells"].size() > 4) ExpectAroundOpen(object, state["grid"], "shelter");
    }
}

}  // namespace
}  // namespace Testing
