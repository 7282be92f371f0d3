#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The driver's commands as text: one command a line, answered by one line of JSON, `{"ok":true}`,
// `{"ok":false,"error":"..."}` naming the problem, or the state. A blank line or one that starts with '#' is no
// command and gets no answer, so that scripts may hold comments.
//
//     wait S            runs S seconds of frames          press X Y, move X Y, release   the pointer, a frame each
//     click NAME        taps the visible button NAME      back, pause, resume            the host's callbacks
//     clock S           moves the wall clock, no frames   shot FILE                      a 1080 x 1920 PNG
//     state             the state (see `StateFields.h`)   quit; kill                     a clean end; death at once
//     bot S             plays well for S seconds (`Bot.h`)
//     monkey S [SEED]   presses anything for S seconds, on its own seed or the game's (`Monkey.h`)
//     spawn KIND VALUE  test set-up: an advertisement parcel beside the shelter (`ParcelDrop.h`)
//     level N           test set-up: the level change to level N, as the exit makes it (`GameSetup.h`)
//
// Numbers are decimal, fractions allowed. A button's name and a file are the rest of the line, spaces and all.
// A command that fails changes nothing and the loop goes on; a bot that finds a rule broken stops where it found it.
// `quit` and `kill` end it; so does the end of the input, which quits. `kill` ends the process on the spot, with
// nothing saved, through the action the program sets; with none set (a test in process) it is refused.
namespace Testing {

class Driver;

class CommandLoop {
public:
    // Fills the next line and returns true, or returns false at the end of the input.
    using LineSource = std::function<bool(std::string& line)>;
    using Answer = std::function<void(const std::string& line)>;

    explicit CommandLoop(Driver& driver) : _driver(driver) {}

    // Called after `kill` has been answered; it must not return.
    void SetKillAction(std::function<void()> action) { _killAction = std::move(action); }

    // Carries out one line and returns its answer; nothing for a line that holds no command.
    [[nodiscard]] std::optional<std::string> Execute(std::string_view line);
    // Answers each line until the loop ends; at the end of the input the game quits.
    void Run(const LineSource& next, const Answer& answer);
    [[nodiscard]] bool IsFinished() const { return _finished; }

private:
    [[nodiscard]] nlohmann::ordered_json Dispatch(std::string_view command, std::string_view arguments);

    Driver& _driver;
    std::function<void()> _killAction;
    bool _finished = false;
    bool _killed = false;
};

}  // namespace Testing
