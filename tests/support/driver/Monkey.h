#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

// The driver's `monkey S`: a player who presses anything. For at most S seconds of game time it does, at random
// moments a fraction of a second apart, one of: a tap anywhere on the screen, a drag between two points (slow or a
// flick), a tap on a visible button of the interface picked at random, the back button, a pause with time passing
// before the resume, a jump of the wall clock (forward up to a day, or a little back), or nothing for a while.
// Now and then, as a player who reads would, it follows the hand of a lesson on screen.
//
// After every act it checks the rules of `PlayInvariants.h`; and play must be back in `Process` within 60 s of game
// time of leaving it (a level loading, a lesson waiting for its press). The first rule broken ends the run with a
// `BrokenRuleError` naming the rule, the act and its number. The acts follow from the seed and the state read, so one
// seed gives one game. A monkey started while paused or with the finger down is refused, as the bot is.
namespace Testing {

class Driver;
class PlayInvariants;

class Monkey {
public:
    static constexpr double ReturnToPlaySeconds = 60.0;

    Monkey(Driver& driver, uint64_t seed);

    void Play(double seconds);

    // The acts done so far by their kind ("tap", "drag", "button", ...).
    [[nodiscard]] const std::map<std::string, int>& GetActs() const { return _acts; }

private:
    // Does one act and says which, as the log and a broken rule name it.
    std::string Act(const nlohmann::ordered_json& state);
    std::string TapAnywhere();
    std::string Drag();
    std::string PressButton(const nlohmann::ordered_json& state);
    std::string PauseAndResume();
    std::string JumpClock();
    std::string FollowLesson(const nlohmann::ordered_json& state);
    [[nodiscard]] glm::vec2 RandomPoint();
    [[nodiscard]] double Uniform(double from, double to);
    void Check(const PlayInvariants& invariants, const nlohmann::ordered_json& state, std::string_view after);
    [[nodiscard]] double GetTime() const;

    Driver& _driver;
    std::mt19937_64 _random;
    std::map<std::string, int> _acts;
    int _actCount = 0;
    // The game time at which play last left `Process`; negative while in it.
    double _outOfPlaySince = -1;
};

}  // namespace Testing
