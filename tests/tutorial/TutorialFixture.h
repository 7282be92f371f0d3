#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/TypeKey.h"
#include "framework/events/GlobalEventsSystem.h"
#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"
#include "support/fixtures/TestApplication.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"

// The real game driven in this process on a new player, with the tutorial's sequences replaced by the tests' own.
// Each starts on an event that nothing in play raises on the first levels (no unit is an archer, none is knocked
// down, there is no map), so a test starts a sequence by raising its event. The observers are the game's own.
//   - "Steps" (MapSceneOpened): a press anywhere after 0.5 s; the buy button after 1 s; the buy button again,
//     shown only when nothing is pressed in its 1 s; a press anywhere after 0.3 s.
//   - "Empty" (TutorialArcher): no steps.
//   - "Zone" (TutorialKnockdown1, repeats): the combat zone of what is tagged "Fighter"; a press anywhere.
//   - "Hand" (TutorialKnockdown2, repeats): a window and the hand on what is tagged "Doomed"; a press on it.
namespace Gameplay::Tutorial::Testing {

inline constexpr std::string_view TestSequences = R"([
    {"name": "Steps", "id": "Steps", "startEvent": "MapSceneOpened", "sequenceSteps": [
        {"invertMaskType": "WholeScreen", "tutorialNextStepCriteria": "ClickAnywhere", "text": "One",
         "delayBeforeStart": 0.5},
        {"invertMaskType": "Square", "maskElementId": "BuyUnitButton", "elementLocation": "Canvas", "scaleBias": 1,
         "drawHand": true, "tutorialNextStepCriteria": "ClickOnElement", "text": "Two", "delayBeforeStart": 1},
        {"invertMaskType": "Square", "maskElementId": "BuyUnitButton", "elementLocation": "Canvas", "scaleBias": 1,
         "tutorialNextStepCriteria": "ClickOnElement", "enableWhenPlayerInactive": true, "delayBeforeStart": 1},
        {"invertMaskType": "WholeScreen", "tutorialNextStepCriteria": "ClickAnywhere", "text": "Four",
         "delayBeforeStart": 0.3}]},
    {"name": "Empty", "id": "Empty", "startEvent": "TutorialArcher", "sequenceSteps": []},
    {"name": "Zone", "id": "Zone", "startEvent": "TutorialKnockdown1", "repeatImpressions": true, "sequenceSteps": [
        {"invertMaskType": "LightningCombatZone", "maskElementId": "Fighter", "elementLocation": "Game",
         "tutorialNextStepCriteria": "ClickAnywhere"}]},
    {"name": "Hand", "id": "Hand", "startEvent": "TutorialKnockdown2", "repeatImpressions": true, "sequenceSteps": [
        {"invertMaskType": "Square", "maskElementId": "Doomed", "elementLocation": "Canvas", "scaleBias": 1,
         "drawHand": true, "tutorialNextStepCriteria": "ClickOnElement"}]}])";

// How long presses are ignored after a step shows.
inline constexpr double TestSkipCooldown = 0.2;

// The game's content with the tests' sequences in place of the game's (the mask pictures stay).
inline std::filesystem::path CopyContentWithTestSequences(const std::filesystem::path& folder) {
    std::filesystem::copy(::Testing::Driver::FindContentFolder(), folder, std::filesystem::copy_options::recursive);
    std::filesystem::path path = folder / "Settings/InteractiveTutorialSettings.json";
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(path));
    settings["IsActive"] = true;
    settings["ignoreOneTime"] = false;
    settings["SkipCooldownTime"] = TestSkipCooldown;
    settings["sequences"] = nlohmann::ordered_json::parse(TestSequences);
    std::ofstream(path) << settings.dump(2);
    return folder;
}

struct TutorialFolders {
    ::Testing::ScratchFolder data;
    ::Testing::ScratchFolder content;
};

class TutorialFixture : public ::testing::Test, protected TutorialFolders {
protected:
    // A spot of the field with nothing on it to press.
    static constexpr glm::vec2 QuietSpot{540, 1100};
    static constexpr double ListeningSeconds = 0.1;

    TutorialFixture()
        : driver({.dataFolder = data.GetPath() / "data",
                  .contentFolder = CopyContentWithTestSequences(content.GetPath())}),
          commands(driver) {}

    // The observers start listening in the frames after the level is ready.
    void SetUp() override {
        Do("ready");
        driver.Wait(ListeningSeconds);
    }
    void TearDown() override {
        if (!driver.HasQuit()) EXPECT_EQ(driver.GetErrorCount(), 0u) << ::testing::PrintToString(log.GetErrors());
    }

    template <class T>
    [[nodiscard]] T& Service() {
        T* service = ::Testing::GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error(fmt::format("The game binds no {}", Engine::GetTypeName<T>()));
        return *service;
    }
    [[nodiscard]] InteractiveTutorialSystem& System() { return Service<InteractiveTutorialSystem>(); }
    [[nodiscard]] bool IsShown(std::string_view id) {
        return Service<TutorialsDataController>().CheckShownTutorial(id);
    }
    [[nodiscard]] std::string CurrentId() {
        const InteractiveTutorialSequence* sequence = System().GetCurrentSequence();
        return sequence ? sequence->id : std::string();
    }

    void Do(std::string_view command) {
        std::optional<std::string> answer = commands.Execute(command);
        ASSERT_TRUE(answer.has_value()) << command;
        ASSERT_EQ(nlohmann::json::parse(*answer), nlohmann::json({{"ok", true}})) << command;
    }
    void Raise(Brennic::GlobalEventType type) { Service<Brennic::GlobalEventsSystem>().Invoke(type); }
    // Counts every raise of `type` from now on.
    void Count(Brennic::GlobalEventType type) {
        counts[type] = 0;
        Service<Brennic::GlobalEventsSystem>().Subscribe(type, &counts, [this, type] { ++counts[type]; });
    }
    // A press and a release where nothing stands, one frame each.
    void PressAnywhere() {
        driver.Press(QuietSpot);
        driver.Release();
    }

    // Before the driver, so that they outlive the game that calls into them.
    ::Testing::LogCapture log;
    std::map<Brennic::GlobalEventType, int> counts;
    ::Testing::Driver driver;
    ::Testing::CommandLoop commands;
};

}  // namespace Gameplay::Tutorial::Testing
