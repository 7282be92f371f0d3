#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/driver/GreedyPlayer.h"

// The driver's `bot S`: the greedy player of `GreedyPlayer.h` at the controls for at most S seconds of game time,
// or until the next level is in play. About once a second of game time it reads the state, makes the best move with
// the finger, as the driver's own commands do (taps, drags, clicks on visible buttons), and runs frames, undrawn,
// until the second is up. It only reads the game; its choices follow from what it reads, so one seed gives one game.
//
// After every move it checks the rules of `PlayInvariants.h` and that play is back in `Process` within 30 s of game
// time (a level loading, say) unless the time is up first; the first rule broken ends the run with a `BrokenRuleError`
// that names the rule and the move. A move the game refuses (a button covered, say) is logged, rests for a while and
// play goes on. A move still under way when the time is up is finished, so that no finger is left on the screen. A bot
// started before a level is up first waits for one, as `ready` does; one started while paused or with the finger down
// is refused.
namespace Testing {

class Driver;
class PlayInvariants;

struct BrokenRuleError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Bot {
public:
    // Seconds of game time from one move to the next.
    static constexpr double MoveInterval = 1.0;
    static constexpr double ReturnToPlaySeconds = 30.0;
    static constexpr double PopupHideSeconds = 0.5;  // the popups' hide animations are shorter

    explicit Bot(Driver& driver) : _driver(driver) {}

    void Play(double seconds);

    // The moves made so far by their step of play ("buy", "merge", ...; see `BotMove::step`), and those refused.
    [[nodiscard]] const std::map<std::string, int>& GetMovesMade() const { return _movesMade; }
    [[nodiscard]] int GetMovesRefused() const { return _movesRefused; }

private:
    // The popups and lessons that stop play are answered here, before any move on the field. Only the chest view is
    // answered yet: a run that meets another finds its buttons covered, and its moves refused, until this step learns
    // to.
    void AnswerPopupsAndTutorials(const nlohmann::ordered_json& state);
    // Makes the move; false when the game refused it.
    bool Make(const BotMove& move);
    void NoteRefusal(const BotMove& move, double time, std::string_view why);
    // Runs frames until play is back in `Process` or the time is up at `end`, and returns the state then.
    [[nodiscard]] nlohmann::ordered_json AwaitPlay(nlohmann::ordered_json state, std::string_view after, double end);
    void Check(const PlayInvariants& invariants, const nlohmann::ordered_json& state, std::string_view after) const;
    [[nodiscard]] double GetTime() const;

    Driver& _driver;
    GreedyPlayer _player;
    std::map<std::string, int> _movesMade;
    int _movesRefused = 0;
};

}  // namespace Testing
