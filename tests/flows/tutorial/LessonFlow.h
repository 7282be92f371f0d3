#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/driver/GreedyPlayer.h"
#include "support/fixtures/TestApplication.h"

// A new player over one data folder, quit and started again as a player does, who meets the lessons and does what
// each one shows: presses where the hand is, drags along the hand's glide from where it starts to where it ends,
// presses the spotlight's middle when there is no hand, and presses anywhere for a lesson that only explains. Between
// lessons the player plays as the bot does, but leaves to the lessons what they teach (opening and upgrading a
// factory, the exit) until they have been shown.
//
// Each step the player answers is looked at first, as the player sees it: the hand sits inside the spotlight, on the
// button the step names when that button is visible, and the text panel lies on the screen and covers neither the
// spotlight nor the hand. With GRIDFRONT_LESSON_SHOTS set to a folder, every answered step is also drawn there as
// "<lesson>-<step>.png", for a look by eye.
namespace Testing {

class LessonFlow : public ::testing::Test {
public:
    using Json = nlohmann::json;

    // Readings of a state answer.
    [[nodiscard]] static bool IsShown(const Json& state, std::string_view id);
    [[nodiscard]] static std::vector<const Json*> FindAll(const Json& state, std::string_view type);
    [[nodiscard]] static bool HasButton(const Json& state, std::string_view name);
    // Whether a unit stands beside something it can fight.
    [[nodiscard]] static bool UnitFights(const Json& state, int minimumTier);

protected:
    // One lesson as the player met it.
    struct Lesson {
        std::string id;
        double start = 0;        // game seconds when it came
        double end = 0;          // when it was gone
        std::set<int> answered;  // the steps the player saw shown and answered
        Json before;             // the state before the first answer
        Json after;              // the state a moment after the lesson went
    };

    static constexpr double SkipCooldown = 1.6;  // a little over the settings' cooldown, in game seconds
    static constexpr double StepTakesAnswer = 3;

    LessonFlow() { Launch(Driver::DefaultSeed); }

    void Launch(uint64_t seed);
    // Quits as the window closing does, and starts again over the same data.
    void Restart();

    Json Ask(std::string_view command);
    void Do(std::string_view command);
    [[nodiscard]] Json State() { return _driver->GetState(); }
    [[nodiscard]] double GetTime() { return State()["time"].get<double>(); }
    [[nodiscard]] Driver& GetDriver() { return *_driver; }

    // Answers the lesson on screen, step by step, until it has gone; does nothing when none is on screen.
    void FollowLesson();
    // Plays for at most `seconds`: the lessons as they come, and between them `between` (a move of the player's, or
    // nothing), then half a second of waiting. Ends early once `done` holds for the state.
    void PlayFor(double seconds, const std::function<void(const Json&)>& between,
                 const std::function<bool(const Json&)>& done = {});
    // A move of the player between lessons, as the bot would make it, minus what a lesson not yet shown teaches.
    void PlayLikeTheBot(const Json& state);
    // The first two minutes' play between lessons: collect the shelter, unpack parcels.
    void CollectAndUnpack(const Json& state);

    [[nodiscard]] const Lesson* FindLesson(std::string_view id) const;

    // Every lesson met, in order; one that came back would be here twice.
    std::vector<Lesson> lessons;
    // How long `PlayFor` waits between its looks, in game seconds.
    double pollSeconds = 0.5;

private:
    void AnswerStep(Lesson& lesson, const Json& shown);
    // Looks at the step as the player sees it.
    void ExpectReadable(const Json& state, const std::string& id, int step, const std::vector<Json>& hands);
    void Shoot(const std::string& id, int step);
    void Press(Json point);
    void Glide(Json from, Json to);

    ScratchFolder _data;
    LogCapture _log;
    std::unique_ptr<Driver> _driver;
    std::unique_ptr<CommandLoop> _commands;
    uint64_t _seed = Driver::DefaultSeed;
    GreedyPlayer _player;
    std::map<std::string, double> _refusedAt;  // by command, the game seconds of the last refusal
};

}  // namespace Testing
