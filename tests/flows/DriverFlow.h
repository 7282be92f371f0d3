#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/fixtures/TestApplication.h"

namespace Testing {

// The real game driven in this process from a fresh data folder, its log kept off the test's output, and the
// driver's commands given as text, as a script would give them. The player is new, and meets every lesson of the
// tutorial, unless the fixture asks for one who has seen them all (a test of something else, whose presses a
// lesson's spotlight would take).
class DriverFlow : public ::testing::Test {
protected:
    enum class Player { New, SeenEveryLesson };

    explicit DriverFlow(Player player = Player::New)
        : driver({.dataFolder = data.GetPath() / "data", .lessonsShown = player == Player::SeenEveryLesson}),
          commands(driver) {}

    // The answer to one command, read back from its line of JSON.
    nlohmann::json Ask(std::string_view command) {
        std::optional<std::string> answer = commands.Execute(command);
        if (!answer) return nullptr;
        return nlohmann::json::parse(*answer);
    }

    // Asks, and fails the test (going on) unless the command was carried out.
    void Do(std::string_view command) {
        nlohmann::json answer = Ask(command);
        EXPECT_EQ(answer, nlohmann::json({{"ok", true}})) << command;
    }

    [[nodiscard]] double GetTime() { return Ask("state")["time"].get<double>(); }

    LogCapture log;
    ScratchFolder data;
    Driver driver;
    CommandLoop commands;
};

}  // namespace Testing
