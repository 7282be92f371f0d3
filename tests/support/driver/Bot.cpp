#include "support/driver/Bot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/PlayInvariants.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// How often, while play is held, the bot looks whether it is back.
constexpr double ReturnCheckSeconds = 0.1;
// A remainder shorter than this is no reason for another frame.
constexpr double TimeSlack = 1e-9;

bool IsInPlay(const Json& state) {
    return state["state"] == "Process";
}

bool IsNextLevelInPlay(const Json& state, const Json& startLevel) {
    return IsInPlay(state) && state["level"].is_number() && startLevel.is_number() &&
           state["level"].get<int>() > startLevel.get<int>();
}

// What stands on the cell, as the state tells it; null for nothing.
Json FindOccupant(const Json& state, glm::ivec2 cell) {
    for (const Json& object : state["objects"]) {
        for (const Json& taken : object["cells"]) {
            if (taken[0] == cell.x && taken[1] == cell.y) return object;
        }
    }
    return nullptr;
}

}  // namespace

void Bot::Play(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw Engine::ArgumentOutOfRangeError(fmt::format("The bot plays for seconds from 0 up, not {}", seconds));
    if (seconds > Driver::MaxWaitSeconds)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The bot plays at most {} seconds at a time, not {}", Driver::MaxWaitSeconds, seconds));
    if (_driver.HasQuit()) throw Engine::InvalidOperationError("The game has quit");
    if (_driver.IsPaused()) throw Engine::InvalidOperationError("The game is paused: resume it to let the bot play");
    if (_driver.IsPointerDown())
        throw Engine::InvalidOperationError("The finger is down: release it before the bot plays");

    FieldPointer(_driver).WaitReady();
    PlayInvariants invariants(_driver);
    double end = GetTime() + seconds;
    Json state = _driver.GetState();
    const Json startLevel = state["level"];
    Check(invariants, state, "the start");
    state = AwaitPlay(std::move(state), "the start", end);

    while (end - GetTime() > TimeSlack && !IsNextLevelInPlay(state, startLevel)) {
        double moveStart = GetTime();
        AnswerPopupsAndTutorials(state);
        std::string after = "a second of waiting";
        std::optional<BotMove> move = _player.Choose(state);
        if (move && Make(*move)) after = move->GetCommand();
        Json before = std::move(state);
        state = _driver.GetState();
        // A drag that the game took as something else (a press on a control over the cell, say) leaves both cells
        // as they were; it counts as refused, so that the next choice is another move rather than the same again.
        if (move && move->kind == BotMove::Kind::Drag && after == move->GetCommand() &&
            FindOccupant(before, move->from) == FindOccupant(state, move->from) &&
            FindOccupant(before, move->to) == FindOccupant(state, move->to)) {
            NoteRefusal(*move, before["time"].get<double>(), "the drag moved nothing");
        }
        Check(invariants, state, after);
        state = AwaitPlay(std::move(state), after, end);

        double rest = std::min(moveStart + MoveInterval, end) - GetTime();
        if (rest > TimeSlack) {
            _driver.Wait(rest);
            state = _driver.GetState();
            Check(invariants, state, fmt::format("the second after {}", after));
        }
    }

    std::string made;
    for (const auto& [step, count] : _movesMade) made += fmt::format("{}{} {}", made.empty() ? "" : ", ", count, step);
    Engine::Log::Info("[Bot] Played until {:.1f} s: {}; {} moves refused", GetTime(), made.empty() ? "no moves" : made,
                      _movesRefused);
}

void Bot::AnswerPopupsAndTutorials(const Json& state) {
    // A granted chest covers the field: the first tap opens it, a tap once it has opened lets it go.
    if (state["view"] == "Chest") {
        try {
            _driver.Click("Button0");
        } catch (const Engine::InvalidOperationError&) {
            // Still opening or going: the next turn taps again.
        }
    }
    // Each popup's back button does what its close button does: a reward of the time away is collected, an offer
    // left for later, a notice or the settings closed.
    auto popups = state.find("popups");
    if (popups != state.end() && !popups->empty()) {
        for (size_t i = 0; i < popups->size(); ++i) _driver.Back();
        _driver.Wait(PopupHideSeconds);
    }
    // A lesson on screen is followed as a player follows it: once its presses count, the hand's point is pressed
    // (the spotlight's middle when there is no hand, or a quiet spot for a lesson that only explains).
    constexpr int MaxAnswers = 6;
    constexpr double LessonWait = 0.5;
    constexpr double SkipCooldown = 1.6;
    const glm::vec2 quietSpot{540, 1100};
    Json current = state;
    for (int answer = 0; answer < MaxAnswers && current["tutorial"].is_object(); ++answer) {
        _driver.Wait(current["tutorial"]["shown"].get<bool>() ? SkipCooldown : LessonWait);
        current = _driver.GetState();
        const Json& lesson = current["tutorial"];
        if (!lesson.is_object() || !lesson["shown"].get<bool>()) continue;
        glm::vec2 point = quietSpot;
        if (lesson["hand"].is_array()) {
            point = {lesson["hand"][0].get<float>(), lesson["hand"][1].get<float>()};
        } else if (lesson["window"].is_array()) {
            const Json& window = lesson["window"];
            point = {window[0].get<float>() + window[2].get<float>() / 2,
                     window[1].get<float>() + window[3].get<float>() / 2};
        }
        _driver.Press(point);
        _driver.Release();
        current = _driver.GetState();
    }
}

bool Bot::Make(const BotMove& move) {
    double time = GetTime();
    try {
        switch (move.kind) {
            case BotMove::Kind::Tap: FieldPointer(_driver).Tap(move.from); break;
            case BotMove::Kind::Drag: FieldPointer(_driver).Drag(move.from, move.to, false); break;
            case BotMove::Kind::Click:
                if (move.onField)
                    _driver.Click(move.button, move.from);
                else
                    _driver.Click(move.button);
                break;
        }
    } catch (const Engine::InvalidOperationError& refusal) {
        NoteRefusal(move, time, refusal.what());
        return false;
    } catch (const Engine::ArgumentOutOfRangeError& refusal) {
        NoteRefusal(move, time, refusal.what());
        return false;
    }
    Engine::Log::Info("[Bot] {:.1f} s: {}: {}", time, move.GetCommand(), move.reason);
    ++_movesMade[move.step];
    return true;
}

void Bot::NoteRefusal(const BotMove& move, double time, std::string_view why) {
    Engine::Log::Info("[Bot] {:.1f} s: {} refused: {}", time, move.GetCommand(), why);
    _player.Refuse(move, time);
    ++_movesRefused;
}

Json Bot::AwaitPlay(Json state, std::string_view after, double end) {
    double start = GetTime();
    while (!IsInPlay(state) && end - GetTime() > TimeSlack) {
        if (GetTime() - start > ReturnToPlaySeconds)
            throw BrokenRuleError(
                fmt::format("After {} at {:.1f} s: play did not come back to Process within {} s; "
                            "the state is {}",
                            after, start, ReturnToPlaySeconds, state["state"].dump()));
        _driver.Wait(ReturnCheckSeconds);
        state = _driver.GetState();
    }
    return state;
}

void Bot::Check(const PlayInvariants& invariants, const Json& state, std::string_view after) const {
    if (std::optional<std::string> broken = invariants.FindBroken(state))
        throw BrokenRuleError(fmt::format("After {} at {:.1f} s: {}", after, GetTime(), *broken));
}

double Bot::GetTime() const {
    return _driver.GetApplication().GetTime().GetTime();
}

}  // namespace Testing
