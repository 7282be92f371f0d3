#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

// The bot's judgement: from the driver's state answer alone, the moves worth making now, best first. It plays as the
// greedy player the levels are balanced for:
//   1. open what can be opened: a factory at once; a border or the exit once every factory below it works (else the
//      game would only explain why not);
//   2. collect every factory that waits to be collected;
//   3. pick up loot and unpack parcels (not the ads' parcels, since the player declines ads);
//   4. merge every pair of equal units, the lowest tier first, an idle one onto one that fights;
//   5. put each idle unit, the strongest first, on the free cell nearest to it beside the weakest target within
//      reach (the lowest tier, then the least health), or, with no such cell, swap it for the weakest fighter below
//      its tier;
//   6. spend: buy a unit while there is room for one and it costs no more than the cheapest factory step,
//      otherwise upgrade the factory whose step gains the most income a second for each coin; and save up for that
//      choice rather than spend on another.
// A unit fights while a side neighbour holds a living target, as units choose their targets. Cells are free when on
// the grid, empty, kept for nothing on its way and below the lowest border. The same state gives the same moves.
namespace Testing {

// One move of the finger, named as the driver's command that makes it.
struct BotMove {
    enum class Kind { Tap, Drag, Click };

    Kind kind = Kind::Tap;
    glm::ivec2 from{0};    // the tapped or dragged cell; that of the object whose control is clicked
    glm::ivec2 to{0};      // where a drag ends
    std::string button;    // the clicked button's name
    bool onField = false;  // the clicked button is a control of the object on `from`
    std::string step;      // the step of play: "open", "collect", "pick up", "merge", "place", "swap", "buy", "upgrade"
    std::string reason;    // what the move is for, said for the log

    // As a driver command: "tap 7 3", "drag 7 3 4 5", "click Collect 4 3", "click BuyUnitButton".
    [[nodiscard]] std::string GetCommand() const;
};

class GreedyPlayer {
public:
    // Seconds of game time a refused move is left out, so that one refusal does not hold up the rest of play.
    static constexpr double RestAfterRefusal = 10;

    // Every move worth making in `state`, best first; empty when waiting is best.
    [[nodiscard]] static std::vector<BotMove> ListMoves(const nlohmann::ordered_json& state);
    // The best move of `state` that is not resting after a refusal; nothing when waiting is best.
    [[nodiscard]] std::optional<BotMove> Choose(const nlohmann::ordered_json& state) const;
    // The game refused `move` at `time` (game seconds, as the state gives it).
    void Refuse(const BotMove& move, double time);

private:
    std::map<std::string, double> _restingUntil;  // by command
};

}  // namespace Testing
