/*
 * Plays the game through the driver with random acts and stops at the first broken rule. `Play`
 * runs the loop: `Act` carries out one act chosen on the last state read, a short rest follows,
 * the state is read again and `Check` judges it. `Check` also keeps `_outOfPlaySince`, from which
 * `Act` sees that play has been away too long and turns to the lesson. Every random choice draws
 * from the one seeded generator through `Uniform`, so adding, dropping or reordering a draw
 * changes the rest of the game for a given seed.
 */
#include "support/driver/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "support/driver/Bot.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/PlayInvariants.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// Floating-point sums may leave a sliver of time before the end; without this slack a remainder of
// 1e-12 s would bring one more act.
constexpr double TimeSlack = 1e-9;
// The pause between two acts, in seconds of game time.
constexpr double ShortestRest = 0.05;
constexpr double LongestRest = 0.6;
// A pause lasts up to a day of the wall clock; a jump back is at most ten minutes, as a clock set right would be.
constexpr double LongestPause = 24 * 3600.0;
constexpr double LongestJumpBack = 600.0;
// Out of play for this long, the monkey reads the lesson and follows it every time.
constexpr double PatienceSeconds = 20.0;
// Kept off the screen's very edge, where no finger lands.
constexpr float EdgeMargin = 2.0f;

enum class ActKind { Tap, Drag, Button, Back, Pause, Clock, Idle };

// A weight is a share of the sum of all weights, which `Act` adds up itself, so the table need not
// total 100.
struct WeightedAct {
    ActKind kind;
    double weight;
};

// Mostly the field and the buttons, as a child pressing at the screen would; the host's events now and then.
constexpr std::array Acts{
    WeightedAct{ActKind::Tap, 30}, WeightedAct{ActKind::Drag, 30}, WeightedAct{ActKind::Button, 25},
    WeightedAct{ActKind::Back, 4}, WeightedAct{ActKind::Pause, 3}, WeightedAct{ActKind::Clock, 3},
    WeightedAct{ActKind::Idle, 5},
};

// Whatever is not the text "Process" counts as out of play, including the null given before the
// game scene runs.
bool IsInPlay(const Json& state) {
    return state["state"] == "Process";
}

// A missing or null `tutorial`, or one without `shown`, means no lesson. `FollowLesson` reads the
// field without checking that it exists, so this must be asked first.
bool HasLesson(const Json& state) {
    auto lesson = state.find("tutorial");
    return lesson != state.end() && lesson->is_object() && lesson->value("shown", false);
}

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

void Monkey::Play(double seconds) {
    // `isfinite` is what refuses NaN, for which both range comparisons would be false.
    if (!std::isfinite(seconds) || seconds < 0)
        throw Engine::ArgumentOutOfRangeError(fmt::format("The monkey plays for seconds from 0 up, not {}", seconds));
    if (seconds > Driver::MaxWaitSeconds)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The monkey plays at most {} seconds at a time, not {}", Driver::MaxWaitSeconds, seconds));
    if (_driver.HasQuit()) throw Engine::InvalidOperationError("The game has quit");
    if (_driver.IsPaused()) throw Engine::InvalidOperationError("The game is paused: resume it to let the monkey play");
    if (_driver.IsPointerDown())
        throw Engine::InvalidOperationError("The finger is down: release it before the monkey plays");

    // Comes before the end time is worked out, so the wait for the field is not taken from
    // `seconds`.
    FieldPointer(_driver).WaitReady();
    PlayInvariants invariants(_driver);
    double end = GetTime() + seconds;
    Json state = _driver.GetState();
    // Judged before any act, so that a rule already broken is not blamed on the first one.
    Check(invariants, state, "the start");
    while (end - GetTime() > TimeSlack && !_driver.HasQuit()) {
        std::string act = Act(state);
        // Raised before the check, so a broken rule names the act just done; the count runs on
        // through later calls of `Play`.
        ++_actCount;
        if (_driver.HasQuit()) break;
        // With 0.2 s left, a draw of 0.5 s is cut to 0.2 s. When the act has used up the time, the
        // rest is zero or less and is skipped.
        double rest = std::min(Uniform(ShortestRest, LongestRest), end - GetTime());
        if (rest > TimeSlack) _driver.Wait(rest);
        state = _driver.GetState();
        Check(invariants, state, act);
    }

    // The counts can add up to more than the acts done: a refused act stands under its own kind
    // and under "refused".
    std::string acts;
    for (const auto& [kind, count] : _acts) acts += fmt::format("{}{} {}", acts.empty() ? "" : ", ", count, kind);
    Engine::Log::Info("[Monkey] Played until {:.1f} s: {}", GetTime(), acts.empty() ? "nothing" : acts);
}

std::string Monkey::Act(const Json& state) {
    bool impatient = _outOfPlaySince >= 0 && GetTime() - _outOfPlaySince > PatienceSeconds;
    // Otherwise a lesson is followed about one time in four. Patience ends at 20 s, which leaves
    // some 40 s of following before `Check` gives up on play coming back.
    if (HasLesson(state) && (impatient || Uniform(0, 1) < 0.25)) return FollowLesson(state);

    double total = 0;
    for (const WeightedAct& act : Acts) total += act.weight;
    double pick = Uniform(0, total);
    // Stands if rounding carries the pick past the last weight.
    ActKind kind = Acts.back().kind;
    // Takes weights off the pick until it falls inside one: of 100, a pick of 65 passes the tap
    // (35 left) and the drag (5 left) and lands on the button, as 5 is below 25.
    for (const WeightedAct& act : Acts) {
        if (pick < act.weight) {
            kind = act.kind;
            break;
        }
        pick -= act.weight;
    }
    try {
        switch (kind) {
            case ActKind::Tap: return TapAnywhere();
            case ActKind::Drag: return Drag();
            case ActKind::Button: return PressButton(state);
            case ActKind::Back:
                ++_acts["back"];
                _driver.Back();
                return "back";
            case ActKind::Pause: return PauseAndResume();
            case ActKind::Clock: return JumpClock();
            case ActKind::Idle: {
                ++_acts["idle"];
                double seconds = Uniform(0.5, 5);
                _driver.Wait(seconds);
                return fmt::format("{:.1f} s of nothing", seconds);
            }
        }
    } catch (const Engine::InvalidOperationError& refusal) {
        // What a player cannot do now (a button covered since the state was read): the game is left as it was.
        ++_acts["refused"];
        // The refusal may have come between a press and its release, and a finger left down would
        // make the next `Play` refuse to start.
        if (_driver.IsPointerDown()) _driver.Release();
        return fmt::format("a refused act ({})", refusal.what());
    }
    return "nothing";
}

std::string Monkey::TapAnywhere() {
    ++_acts["tap"];
    glm::vec2 point = RandomPoint();
    _driver.Press(point);
    _driver.Release();
    return fmt::format("a tap at ({:.0f}, {:.0f})", point.x, point.y);
}

std::string Monkey::Drag() {
    ++_acts["drag"];
    glm::vec2 from = RandomPoint();
    glm::vec2 to = RandomPoint();
    // A flick of two frames, or a slow drag of up to a second.
    int steps = Uniform(0, 1) < 0.3 ? 2 : static_cast<int>(Uniform(4, 60));
    _driver.Press(from);
    // Starts at 1 because the press is already at `from`; with 2 steps the finger moves to the
    // midpoint, then to `to`.
    for (int step = 1; step <= steps; ++step) {
        float along = static_cast<float>(step) / static_cast<float>(steps);
        _driver.Move(from + (to - from) * along);
    }
    _driver.Release();
    return fmt::format("a drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", from.x, from.y, to.x, to.y,
                       steps);
}

std::string Monkey::PressButton(const Json& state) {
    std::vector<std::string> names;
    for (const Json& button : state["buttons"]) {
        if (button.value("interactable", false)) names.push_back(button["name"].get<std::string>());
    }
    // Falls back before the press is counted, so this act stands under "tap" alone.
    if (names.empty()) return TapAnywhere();
    ++_acts["button"];
    // The cast cuts the draw to an index: with 3 names, 2.7 gives 2. The remainder covers a draw
    // rounded up to 3 itself, which would be past the end, and turns it into 0.
    std::string name = names[static_cast<size_t>(Uniform(0, static_cast<double>(names.size()))) % names.size()];
    _driver.Click(name);
    return fmt::format("a press on {}", name);
}

std::string Monkey::PauseAndResume() {
    ++_acts["pause"];
    // Mostly a glance away; now and then a night.
    double away = Uniform(0, 1) < 0.8 ? Uniform(1, 120) : Uniform(120, LongestPause);
    _driver.Pause();
    _driver.Wait(away);
    _driver.Resume();
    return fmt::format("a pause of {:.0f} s", away);
}

std::string Monkey::JumpClock() {
    ++_acts["clock"];
    // Seven jumps in ten go forward; the others negate their draw. Either way the jump is at least
    // 1 s.
    double jump = Uniform(0, 1) < 0.7 ? Uniform(1, LongestPause) : -Uniform(1, LongestJumpBack);
    _driver.MoveClock(jump);
    return fmt::format("a clock jump of {:.0f} s", jump);
}

std::string Monkey::FollowLesson(const Json& state) {
    ++_acts["lesson"];
    const Json& lesson = state["tutorial"];
    // Used when the lesson gives neither a hand nor a window, but drawn in every case, so the draw
    // does not depend on the lesson's fields.
    glm::vec2 point = RandomPoint();
    if (lesson.contains("hand") && lesson["hand"].is_array()) {
        point = {lesson["hand"][0].get<float>(), lesson["hand"][1].get<float>()};
    } else if (lesson.contains("window") && lesson["window"].is_array()) {
        // Holds x, y, width and height, and the tap goes to the centre: [100, 200, 300, 80] gives
        // (250, 240).
        const Json& window = lesson["window"];
        point = {window[0].get<float>() + window[2].get<float>() / 2,
                 window[1].get<float>() + window[3].get<float>() / 2};
    }
    try {
        _driver.Press(point);
        _driver.Release();
    } catch (const Engine::ArgumentOutOfRangeError&) {
        // A hand beside the screen's edge: a tap anywhere instead.
        return TapAnywhere();
    }
    return fmt::format("following the lesson {} at ({:.0f}, {:.0f})", lesson.value("id", "?"), point.x, point.y);
}

// Needs a screen more than two margins wide and high, or the range given to `Uniform` would be
// reversed.
glm::vec2 Monkey::RandomPoint() {
    glm::vec2 screen = _driver.GetApplication().GetStatic<Engine::Screen>().GetSize();
    return {static_cast<float>(Uniform(EdgeMargin, screen.x - EdgeMargin)),
            static_cast<float>(Uniform(EdgeMargin, screen.y - EdgeMargin))};
}

// `from` must not exceed `to`, as the standard distribution requires.
double Monkey::Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(_random);
}

void Monkey::Check(const PlayInvariants& invariants, const Json& state, std::string_view after) {
    if (std::optional<std::string> broken = invariants.FindBroken(state))
        throw BrokenRuleError(fmt::format("After act {} ({}) at {:.1f} s: {}", _actCount, after, GetTime(), *broken));
    if (IsInPlay(state)) {
        _outOfPlaySince = -1;
        return;
    }
    // Set only while negative, so later readings out of play do not restart the wait. First seen
    // out at 100 s, play may still be out at 160 s; the next check after that throws.
    if (_outOfPlaySince < 0) _outOfPlaySince = GetTime();
    if (GetTime() - _outOfPlaySince > ReturnToPlaySeconds)
        throw BrokenRuleError(
            fmt::format("After act {} ({}) at {:.1f} s: play has not come back to Process for {} s; "
                        "the state is {}",
                        _actCount, after, GetTime(), ReturnToPlaySeconds, state["state"].dump()));
}

double Monkey::GetTime() const {
    return _driver.GetApplication().GetTime().GetTime();
}

}  // namespace Testing
