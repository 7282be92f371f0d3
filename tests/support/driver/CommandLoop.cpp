/*
 * Takes driver commands as lines of text, carries them out and answers in JSON. Run draws lines
 * from its source until a quit, a kill or the end of the input; Execute trims a line and splits
 * off its first word; Dispatch checks the arguments and works the Driver, directly or through
 * helpers such as FieldPointer and GameSetup. Standard exceptions thrown on the way become answers
 * with "ok" false, so a bad command does not stop the loop.
 */
#include "support/driver/CommandLoop.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "engine/core/Errors.h"
#include "support/driver/Bot.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameSetup.h"
#include "support/driver/Monkey.h"
#include "support/driver/ParcelDrop.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// Why a command was refused; its text is the answer's error.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The carriage return is included, so lines ending in CRLF read the same.
constexpr std::string_view Spaces = " \t\r\n";

// The result is a view into the caller's text and lives no longer than it; text of nothing but
// spaces gives an empty view.
std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(Spaces);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Each turn trims, takes the text up to the next space and keeps the rest: "3  4" gives "3",
    // then "4". The last word has no space after it, so the rest becomes empty and the loop ends.
    while (!(text = Trim(text)).empty()) {
        size_t end = text.find_first_of(Spaces);
        words.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    }
    return words;
}

double ParseNumber(std::string_view command, std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "3x" would pass as 3 without the
    // test of the end. It also accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw CommandError(fmt::format("{}: '{}' is not a number", command, word));
    return value;
}

// The arguments as numbers, as many as `usage` shows.
std::vector<double> ParseNumbers(std::string_view command, std::string_view arguments, size_t count,
                                 std::string_view usage) {
    std::vector<std::string_view> words = SplitWords(arguments);
    if (words.size() != count)
        throw CommandError(fmt::format("{} takes {} number{}: {}", command, count, count == 1 ? "" : "s", usage));
    std::vector<double> numbers;
    for (std::string_view word : words) numbers.push_back(ParseNumber(command, word));
    return numbers;
}

glm::vec2 ParsePoint(std::string_view command, std::string_view arguments) {
    std::vector<double> point = ParseNumbers(command, arguments, 2, fmt::format("{} X Y, in screen pixels", command));
    return {static_cast<float>(point[0]), static_cast<float>(point[1])};
}

// A cell is a whole column and row.
glm::ivec2 ToCell(double column, double row) {
    // 2 and -1 pass, 2.5 does not. The bound keeps the casts to int within range; whether the
    // field has such a cell is not decided here.
    if (column != std::floor(column) || row != std::floor(row) || std::abs(column) > 1e6 || std::abs(row) > 1e6)
        throw CommandError(fmt::format("A cell is a whole column and row, not {} {}", column, row));
    return {static_cast<int>(column), static_cast<int>(row)};
}

void ExpectNoArguments(std::string_view command, std::string_view arguments) {
    if (!arguments.empty())
        throw CommandError(fmt::format("{} takes no arguments, but was given '{}'", command, arguments));
}

std::string_view ExpectText(std::string_view command, std::string_view arguments, std::string_view usage) {
    if (arguments.empty()) throw CommandError(fmt::format("{} takes {}", command, usage));
    return arguments;
}

Json Done() {
    return {{"ok", true}};
}

std::string Refusal(std::string_view text) {
    // An error may quote bytes of the input that are not valid UTF-8, on which a strict dump would
    // throw; they are replaced instead. The indent of -1 keeps the answer on one line.
    return Json{{"ok", false}, {"error", text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<std::string> CommandLoop::Execute(std::string_view line) {
    line = Trim(line);
    // Blank lines and comments get no answer at all, even after the driver has ended, because this
    // test comes before that one.
    if (line.empty() || line.front() == '#') return std::nullopt;
    if (_finished) return Refusal("The driver has ended: it takes no more commands");
    size_t end = line.find_first_of(Spaces);
    std::string_view command = line.substr(0, end);
    std::string_view arguments = end == std::string_view::npos ? std::string_view{} : Trim(line.substr(end));
    try {
        return Dispatch(command, arguments).dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const CommandError& error) {
        return Refusal(error.what());
    } catch (const std::exception& error) {
        // An error from below does not say which command caused it, so the name is put in front.
        // CommandError is worded for the answer already, and has to be caught first because it is
        // a standard exception too.
        return Refusal(fmt::format("{}: {}", command, error.what()));
    }
}

// The arguments arrive trimmed, so empty means that none were given. Branches that only act fall
// through to the plain "ok" at the end; `state` returns an answer of its own.
Json CommandLoop::Dispatch(std::string_view command, std::string_view arguments) {
    if (command == "ready") {
        ExpectNoArguments(command, arguments);
        FieldPointer(_driver).WaitReady();
    } else if (command == "tap") {
        auto numbers = ParseNumbers(command, arguments, 2, "tap C R, a column and a row");
        FieldPointer(_driver).Tap(ToCell(numbers[0], numbers[1]));
    } else if (command == "drag" || command == "hold") {
        auto numbers = ParseNumbers(command, arguments, 4, fmt::format("{} C R C R, from a cell to a cell", command));
        FieldPointer(_driver).Drag(ToCell(numbers[0], numbers[1]), ToCell(numbers[2], numbers[3]), command == "hold");
    } else if (command == "wait") {
        _driver.Wait(ParseNumbers(command, arguments, 1, "wait S, in seconds")[0]);
    } else if (command == "bot") {
        // Every `bot` command makes a new Bot, so its player and its counts of moves start afresh.
        Bot(_driver).Play(ParseNumbers(command, arguments, 1, "bot S, in seconds of game time")[0]);
    } else if (command == "monkey") {
        std::vector<std::string_view> words = SplitWords(arguments);
        if (words.empty() || words.size() > 2)
            throw CommandError("monkey takes seconds of game time and a seed: monkey S [SEED]");
        double seed = words.size() == 2 ? ParseNumber(command, words[1]) : static_cast<double>(_driver.GetSeed());
        if (seed != std::floor(seed) || seed < 0 || seed > 9e15)
            throw CommandError(fmt::format("monkey takes a whole seed from 0, not {}", words[1]));
        Monkey(_driver, static_cast<uint64_t>(seed)).Play(ParseNumber(command, words[0]));
    } else if (command == "press") {
        _driver.Press(ParsePoint(command, arguments));
    } else if (command == "move") {
        _driver.Move(ParsePoint(command, arguments));
    } else if (command == "release") {
        ExpectNoArguments(command, arguments);
        _driver.Release();
    } else if (command == "click") {
        // The name is a single word, since the line is split at spaces. One word clicks by name,
        // three add a cell, and two are refused because a column without a row names no cell.
        std::vector<std::string_view> words =
            SplitWords(ExpectText(command, arguments, "a button's name: click NAME [C R]"));
        if (words.size() == 3) {
            _driver.Click(words[0], ToCell(ParseNumber(command, words[1]), ParseNumber(command, words[2])));
        } else if (words.size() == 1) {
            _driver.Click(words[0]);
        } else {
            throw CommandError("click takes a button's name, and a column and a row for a control on the field");
        }
    } else if (command == "back") {
        ExpectNoArguments(command, arguments);
        _driver.Back();
    } else if (command == "pause") {
        ExpectNoArguments(command, arguments);
        _driver.Pause();
    } else if (command == "resume") {
        ExpectNoArguments(command, arguments);
        _driver.Resume();
    } else if (command == "clock") {
        _driver.MoveClock(ParseNumbers(command, arguments, 1, "clock S, in seconds")[0]);
    } else if (command == "progress") {
        double level = ParseNumbers(command, arguments, 1, "progress N, the progress level from 0")[0];
        // Progress levels count from 0, while `level` below counts from 1. In both the upper bound
        // keeps the cast to int within range.
        if (level != std::floor(level) || level < 0 || level > 1e6)
            throw CommandError(fmt::format("progress takes a whole level from 0, not {}", level));
        GameSetup(_driver).OpenProgressLevel(static_cast<int>(level));
    } else if (command == "level") {
        double level = ParseNumbers(command, arguments, 1, "level N, the level to play from 1")[0];
        if (level != std::floor(level) || level < 1 || level > 1e6)
            throw CommandError(fmt::format("level takes a whole level from 1, not {}", level));
        GameSetup(_driver).PlayLevel(static_cast<int>(level));
    } else if (command == "shot") {
        // The whole rest of the line is the file, so its name may contain spaces.
        _driver.Shoot(std::string(ExpectText(command, arguments, "a file: shot FILE")));
    } else if (command == "spawn") {
        std::vector<std::string_view> words = SplitWords(ExpectText(command, arguments, "spawn CONTENT VALUE"));
        if (words.size() != 2) throw CommandError("spawn takes a content and its value: spawn UnitAds 3");
        // The value is handed on as text and is not parsed here.
        DropParcel(_driver, words[0], words[1]);
    } else if (command == "grant" || command == "offer") {
        std::vector<std::string_view> words = SplitWords(arguments);
        if (words.size() != 2)
            throw CommandError(
                fmt::format("{} takes a name and a number: grant pills|banknotes|CARD N, offer CHEST COST", command));
        double number = ParseNumber(command, words[1]);
        // The bound of 1e9 lies below the largest 32-bit int, 2147483647, so the cast below fits.
        if (number != std::floor(number) || number < 0 || number > 1e9)
            throw CommandError(fmt::format("{} takes a whole number from 0, not {}", command, words[1]));
        auto amount = static_cast<int>(number);
        if (command == "grant")
            GameSetup(_driver).Grant(words[0], amount);
        else
            GameSetup(_driver).OfferChest(words[0], amount);
    } else if (command == "card") {
        GameSetup(_driver).ShowCard(ExpectText(command, arguments, "a card's name: card NAME"));
    } else if (command == "state") {
        ExpectNoArguments(command, arguments);
        return _driver.GetState();
    } else if (command == "quit") {
        ExpectNoArguments(command, arguments);
        _driver.Quit();
        // Set only once Quit has returned: if it throws, the error is answered and the loop goes
        // on taking commands. It also keeps Run from quitting a second time.
        _finished = true;
    } else if (command == "kill") {
        ExpectNoArguments(command, arguments);
        if (!_killAction) throw CommandError("kill ends the process, which only gridfront-drive may do");
        // The process is not ended here. Run calls the action after it has handed over the answer,
        // so the sender still gets its "ok".
        _finished = true;
        _killed = true;
    } else {
        throw CommandError(fmt::format("Unknown command '{}'", command));
    }
    return Done();
}

void CommandLoop::Run(const LineSource& next, const Answer& answer) {
    std::string line;
    // _finished is tested first, so no further line is taken from the source after a quit or a
    // kill.
    while (!_finished && next(line)) {
        if (auto reply = Execute(line)) answer(*reply);
        if (_killed) _killAction();
    }
    // Reached with _finished unset when the source ran dry without a `quit`; the driver is then
    // ended here, unless the game has quit by itself. After a kill the driver is not asked to
    // quit, even if the action returns.
    if (!_finished && !_driver.HasQuit()) _driver.Quit();
    _finished = true;
}

}  // namespace Testing
