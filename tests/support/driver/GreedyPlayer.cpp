/*
 * Reads a JSON state of the game and decides what a simple player would do next. Field indexes the
 * objects of the state by cell; the List functions then append their moves to one vector, from the
 * most urgent rule to the least, so a move's position is its rank. Choose takes the first move
 * whose command is not resting, and Refuse puts a command to rest for a while. Field and the lists
 * of objects hold pointers into the state, which must therefore outlive them; the moves own their
 * data.
 */
#include "support/driver/GreedyPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "framework/numbers/BigInteger.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;
// (column, row); ordered as the grid lists its cells, column by column.
using Cell = std::pair<int, int>;

constexpr Cell Sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // up, right, down, left
// A cycle's length is compared in whole milliseconds, so that the choice of a factory is exact.
constexpr double MillisecondsPerSecond = 1000;

glm::ivec2 ToPoint(Cell cell) {
    return {cell.first, cell.second};
}

Cell ToCell(const Json& pair) {
    return {pair[0].get<int>(), pair[1].get<int>()};
}

Cell Beside(Cell cell, Cell side) {
    return {cell.first + side.first, cell.second + side.second};
}

// The member of that name; null when there is none (or `object` is no object).
const Json& Member(const Json& object, const char* name) {
    // Static, so that the returned reference stays valid. Lookups can be chained through a missing
    // member, and a loop over the null value runs zero times.
    static const Json none;
    if (!object.is_object()) return none;
    auto found = object.find(name);
    return found == object.end() ? none : *found;
}

// Amounts arrive as decimal text, since they may outgrow the built-in integers. Anything that is
// no string or does not parse counts as 0.
Brennic::BigInteger ParseAmount(const Json& text) {
    Brennic::BigInteger amount = 0;
    if (!text.is_string() || !Brennic::TryParseDecimal(text.get<std::string>(), amount)) return 0;
    return amount;
}

// Needs at least one cell, which holds for every object that Field lists.
Cell FirstCell(const Json& object) {
    return ToCell(Member(object, "cells").front());
}

// An object without a tier counts as tier 1.
int GetTier(const Json& object) {
    return object.value("tier", 1);
}

// The middle row of an object, as the rules compare heights on the level.
double GetMiddleRow(const Json& object) {
    // Summed as a double because the middle may fall between rows: cells in rows 3 and 4 give 3.5.
    // The division relies on Field having dropped objects without cells.
    double sum = 0;
    const Json& cells = Member(object, "cells");
    for (const Json& cell : cells) sum += cell[1].get<double>();
    return sum / static_cast<double>(cells.size());
}

bool IsA(const Json& object, std::string_view type) {
    return object.value("type", "") == type;
}

// Parcels with any other content get no move and stay where they are.
bool IsParcelWorthOpening(const Json& object) {
    std::string content = object.value("content", "");
    return content == "Unit" || content == "UnitSpecial" || content == "SoftCurrency" || content == "UpgradeCurrency";
}

// Orders the objects by `key`, keeping their order among equals.
template <class Key>
void SortKeepingOrder(std::vector<const Json*>& objects, Key key) {
    using Value = std::invoke_result_t<Key, const Json&>;
    // The index sits between the key and the pointer: it settles ties by the earlier position, so
    // the addresses are never compared and the order is the same on every run.
    std::vector<std::tuple<Value, size_t, const Json*>> keyed;
    for (size_t index = 0; index < objects.size(); ++index)
        keyed.emplace_back(key(*objects[index]), index, objects[index]);
    std::ranges::sort(keyed);
    for (size_t index = 0; index < objects.size(); ++index) objects[index] = std::get<2>(keyed[index]);
}

std::string DescribeUnit(const Json& unit) {
    return fmt::format("tier {} {}", GetTier(unit), unit.value("unitType", "unit"));
}

// The grid as the state shows it.
class Field {
public:
    explicit Field(const Json& state) {
        const Json& grid = Member(state, "grid");
        if (grid.is_object()) {
            _columns = grid.value("columns", 0);
            _rows = grid.value("rows", 0);
            for (const Json& cell : Member(grid, "reserved")) _reserved.insert(ToCell(cell));
        }
        for (const Json& object : Member(state, "objects")) {
            const Json& cells = Member(object, "cells");
            // An object without cells has no place on the field. FirstCell and GetMiddleRow count
            // on its absence from the list.
            if (!cells.is_array() || cells.empty()) continue;
            _objects.push_back(&object);
            for (const Json& cell : cells) _occupants[ToCell(cell)] = &object;
            // The lowest row of any border object becomes the limit for IsFree.
            if (object.value("border", false)) {
                for (const Json& cell : cells) _borderRow = std::min(_borderRow, cell[1].get<int>());
            }
        }
    }

    [[nodiscard]] const std::vector<const Json*>& GetObjects() const { return _objects; }

    [[nodiscard]] const Json* At(Cell cell) const {
        auto found = _occupants.find(cell);
        return found == _occupants.end() ? nullptr : found->second;
    }

    // A cell is free when it is on the grid, below the lowest border, unoccupied and not reserved.
    // With a border in rows 12 and 13, row 11 can be free but row 12 and those above it cannot.
    [[nodiscard]] bool IsFree(Cell cell) const {
        bool onGrid = cell.first >= 0 && cell.first < _columns && cell.second >= 0 && cell.second < _rows;
        return onGrid && cell.second < _borderRow && !At(cell) && !_reserved.contains(cell);
    }

    // Accepts null, so the result of At can be passed straight in. A target that states no health
    // counts as whole.
    [[nodiscard]] static bool IsLivingTarget(const Json* object) {
        return object && IsA(*object, "CombatTarget") && object->value("health", 1.0) > 0;
    }

    // A unit fights when a living target lies on one of the four sides of its first cell; diagonal
    // neighbours do not count.
    [[nodiscard]] bool IsFighting(const Json& unit) const {
        Cell at = FirstCell(unit);
        return std::ranges::any_of(Sides, [&](Cell side) { return IsLivingTarget(At(Beside(at, side))); });
    }

    // The free cells beside the object's cells, in grid order.
    [[nodiscard]] std::set<Cell> GetFreeCellsBeside(const Json& object) const {
        // The set lists a cell once even if it touches the object from two sides, and its order
        // makes the result repeatable.
        std::set<Cell> free;
        for (const Json& cell : Member(object, "cells")) {
            for (Cell side : Sides) {
                Cell next = Beside(ToCell(cell), side);
                if (IsFree(next)) free.insert(next);
            }
        }
        return free;
    }

private:
    int _columns = 0;
    int _rows = 0;
    // Starts at the largest int, so without a border only the grid's own size limits the free
    // cells.
    int _borderRow = std::numeric_limits<int>::max();
    std::vector<const Json*> _objects;
    // Every cell of an object maps to it, so a large object is found from any of its cells.
    std::map<Cell, const Json*> _occupants;
    std::set<Cell> _reserved;
};

BotMove Tap(Cell cell, std::string step, std::string reason) {
    return {.kind = BotMove::Kind::Tap, .from = ToPoint(cell), .step = std::move(step), .reason = std::move(reason)};
}

BotMove Drag(Cell from, Cell to, std::string step, std::string reason) {
    return {.kind = BotMove::Kind::Drag,
            .from = ToPoint(from),
            .to = ToPoint(to),
            .step = std::move(step),
            .reason = std::move(reason)};
}

// A click on a control of a field object is addressed by the object's first cell; `onField` makes
// GetCommand add that cell to the command.
BotMove ClickOn(const Json& object, std::string button, std::string step, std::string reason) {
    return {.kind = BotMove::Kind::Click,
            .from = ToPoint(FirstCell(object)),
            .button = std::move(button),
            .onField = true,
            .step = std::move(step),
            .reason = std::move(reason)};
}

// 1. A border or the exit opens only when every factory below it works.
void ListOpenings(const Field& field, std::vector<BotMove>& moves) {
    for (const Json* building : field.GetObjects()) {
        if (!building->value("opened", false)) continue;
        bool factory = IsA(*building, "Mine");
        // Only a factory whose middle row is strictly lower blocks. With the border at row 8, an
        // inactive factory around row 5 holds it back, while one around row 10 does not. A factory
        // itself is never held back.
        bool blocked = !factory && std::ranges::any_of(field.GetObjects(), [&](const Json* mine) {
            return IsA(*mine, "Mine") && GetMiddleRow(*mine) < GetMiddleRow(*building) && !mine->value("active", false);
        });
        if (!blocked)
            moves.push_back(ClickOn(*building, "Activate", "open", factory ? "open a factory" : "open the way on"));
    }
}

// 2.
void ListCollections(const Field& field, std::vector<BotMove>& moves) {
    for (const Json* mine : field.GetObjects()) {
        // Automated factories are left out, even when income waits in them.
        if (IsA(*mine, "Mine") && mine->value("waiting", false) && !mine->value("automated", false))
            moves.push_back(
                ClickOn(*mine, "Collect", "collect", fmt::format("collect {} coins", mine->value("income", "?"))));
    }
}

// 3.
void ListPickUps(const Field& field, std::vector<BotMove>& moves) {
    for (const Json* object : field.GetObjects()) {
        if (IsA(*object, "Reward")) moves.push_back(Tap(FirstCell(*object), "pick up", "pick up loot"));
        if (IsA(*object, "Spawner") && IsParcelWorthOpening(*object))
            moves.push_back(
                Tap(FirstCell(*object), "pick up", fmt::format("unpack a parcel of {}", object->value("content", ""))));
    }
}

// 4. Equal units are of one kind and tier.
void ListMerges(const Field& field, std::vector<BotMove>& moves) {
    // The map orders the groups by tier first, so merges of low tiers are listed before those of
    // higher ones.
    std::map<std::pair<int, std::string>, std::vector<const Json*>> groups;
    for (const Json* unit : field.GetObjects()) {
        if (IsA(*unit, "Unit")) groups[{GetTier(*unit), unit->value("unitType", "")}].push_back(unit);
    }
    for (const auto& [kind, units] : groups) {
        if (units.size() < 2) continue;
        // The one that fights keeps its place and grows; an idle one comes to it.
        auto fighter = std::ranges::find_if(units, [&](const Json* unit) { return field.IsFighting(*unit); });
        // Without a fighter the first unit of the group stays put and another one comes to it.
        const Json* target = fighter == units.end() ? units.front() : *fighter;
        const Json* mover = nullptr;
        for (const Json* unit : units) {
            if (unit == target) continue;
            // Takes the first idle unit, or the first other unit when all of them fight. Of A
            // idle, B fighting and C idle, B is the target and A moves; C gets no move in this
            // list.
            if (!mover || (field.IsFighting(*mover) && !field.IsFighting(*unit))) mover = unit;
        }
        moves.push_back(
            Drag(FirstCell(*mover), FirstCell(*target), "merge", fmt::format("merge two {}", DescribeUnit(*target))));
    }
}

// 5. The weakest target within reach has a free cell beside it.
void ListPlacements(const Field& field, std::vector<BotMove>& moves) {
    std::vector<const Json*> targets;
    for (const Json* object : field.GetObjects()) {
        if (Field::IsLivingTarget(object)) targets.push_back(object);
    }
    std::vector<const Json*> idle;
    std::vector<const Json*> fighters;
    for (const Json* unit : field.GetObjects()) {
        if (!IsA(*unit, "Unit")) continue;
        (field.IsFighting(*unit) ? fighters : idle).push_back(unit);
    }
    // The strongest idle units choose first. The weakest fighter comes to the front, where the
    // swap below looks for it.
    SortKeepingOrder(idle, [](const Json& unit) { return -GetTier(unit); });
    SortKeepingOrder(fighters, [](const Json& unit) { return GetTier(unit); });

    // Every unit is judged against the same unchanged field, so two of them may be sent to the
    // same cell. That does no harm, as Choose takes a single move from a list.
    for (const Json* unit : idle) {
        Cell at = FirstCell(*unit);
        // The weakest target first (tier, then health), then the free cell beside it nearest to the unit, then the
        // grid's order.
        std::optional<std::tuple<int, double, int, Cell>> best;
        for (const Json* target : targets) {
            for (Cell cell : field.GetFreeCellsBeside(*target)) {
                int dx = cell.first - at.first;
                int dy = cell.second - at.second;
                // Tuples compare member by member, so distance matters only between targets equal
                // in tier and health. It stays squared, which keeps it an exact integer: from (3,
                // 5) to (4, 7) it is 1 + 4 = 5.
                std::tuple spot{GetTier(*target), target->value("health", 1.0), dx * dx + dy * dy, cell};
                if (!best || spot < *best) best = spot;
            }
        }
        if (best) {
            const auto& [tier, health, distance, cell] = *best;
            moves.push_back(Drag(at, cell, "place",
                                 fmt::format("put the {} beside a tier {} target, {:.0f}% left", DescribeUnit(*unit),
                                             tier, health * 100)));
            continue;
        }
        // Reached only when no living target has a free cell beside it. The tier must be strictly
        // lower, otherwise equal units would trade places without gain.
        if (!fighters.empty() && GetTier(*fighters.front()) < GetTier(*unit)) {
            const Json& weaker = *fighters.front();
            moves.push_back(Drag(at, FirstCell(weaker), "swap",
                                 fmt::format("swap the {} in for the {}", DescribeUnit(*unit), DescribeUnit(weaker))));
        }
    }
}

// A factory's next tier: its price, the coins more it earns a cycle, and the cycle's length.
struct Step {
    const Json* mine = nullptr;
    Brennic::BigInteger cost;
    Brennic::BigInteger gain;          // coins more a cycle
    Brennic::BigInteger milliseconds;  // a cycle's length
};

// Whether `a` gains more a second for each coin than `b`: gain / (cost x cycle), compared without division.
bool GainsMorePerCoin(const Step& a, const Step& b) {
    // Both sides are multiplied out, so nothing is rounded and a cost of 0 divides nothing. A gain
    // of 10 for 100 coins at 2000 ms against 30 for 200 coins at 5000 ms compares 10 x 200 x 5000
    // = 10,000,000 with 30 x 100 x 2000 = 6,000,000: the first wins.
    return a.gain * b.cost * b.milliseconds > b.gain * a.cost * a.milliseconds;
}

// 6.
void ListSpending(const Json& state, const Field& field, std::vector<BotMove>& moves) {
    std::vector<Step> steps;
    for (const Json* mine : field.GetObjects()) {
        const Json& step = Member(*mine, "step");
        const Json& cycle = Member(*mine, "cycle");
        // Only a working factory that still has a next step and a known cycle can be compared.
        if (!IsA(*mine, "Mine") || !mine->value("active", false) || !step.is_object() || !cycle.is_number()) continue;
        Brennic::BigInteger gain = ParseAmount(Member(step, "income")) - ParseAmount(Member(*mine, "income"));
        auto milliseconds = static_cast<int64_t>(std::llround(cycle.get<double>() * MillisecondsPerSecond));
        // A step that earns less counts as no gain. The cycle is at least 1 ms, because a 0 would
        // wipe out the rival's product in GainsMorePerCoin and make this step unbeatable.
        steps.push_back({mine, ParseAmount(Member(step, "cost")), std::max<Brennic::BigInteger>(gain, 0),
                         std::max<int64_t>(milliseconds, 1)});
    }
    Brennic::BigInteger coins = ParseAmount(Member(state, "coins"));
    const Json& price = Member(state, "unitPrice");
    // A unit can be bought only below the limit and when the grid names a cell for its parcel.
    bool room = state.value("unitsCount", 0) < state.value("unitsLimit", 0) &&
                Member(Member(state, "grid"), "parcelCell").is_array();
    // Equals the end when there are no steps, which the condition below tests before it reads the
    // cost.
    auto cheapest = std::ranges::min_element(steps, {}, &Step::cost);
    if (room && price.is_string() && (cheapest == steps.end() || ParseAmount(price) <= cheapest->cost)) {
        if (coins >= ParseAmount(price))
            moves.push_back({.kind = BotMove::Kind::Click,
                             .button = "BuyUnitButton",
                             .step = "buy",
                             .reason = fmt::format("buy a unit for {} coins", price.get<std::string>())});
        // Ends the spending even when the coins fall short: the cheapest step costs at least as
        // much as the unit, so no upgrade could be paid for either.
        return;
    }
    if (steps.empty()) return;
    const Step* best = &steps.front();
    for (const Step& step : steps) {
        // Strictly better only, so among equals the factory listed first stays chosen.
        if (GainsMorePerCoin(step, *best)) best = &step;
    }
    // When the best step is too dear, no cheaper one is offered in its place, so the coins add up
    // for it.
    if (coins >= best->cost)
        moves.push_back(ClickOn(*best->mine, "Upgrade", "upgrade",
                                fmt::format("upgrade a tier {} factory from {} coins", GetTier(*best->mine),
                                            Brennic::ToDecimal(best->cost))));
}

}  // namespace

// The text is also the key under which Choose and Refuse remember a move. Examples are "tap 3 5",
// "drag 3 5 4 7", "click Upgrade 2 6" for a control on the field and "click BuyUnitButton" for one
// outside it.
std::string BotMove::GetCommand() const {
    switch (kind) {
        case Kind::Tap: return fmt::format("tap {} {}", from.x, from.y);
        case Kind::Drag: return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
        case Kind::Click:
            return onField ? fmt::format("click {} {} {}", button, from.x, from.y) : fmt::format("click {}", button);
    }
    return {};
}

// The order of these calls is the order of preference, as Choose stops at the first move it may
// make. Swapping two of them changes how the bot plays.
std::vector<BotMove> GreedyPlayer::ListMoves(const Json& state) {
    std::vector<BotMove> moves;
    Field field(state);
    ListOpenings(field, moves);
    ListCollections(field, moves);
    ListPickUps(field, moves);
    ListMerges(field, moves);
    ListPlacements(field, moves);
    ListSpending(state, field, moves);
    return moves;
}

// Gives nothing when every listed move is resting or none is listed. A rest is over as soon as the
// state's time reaches its end; a state without a time counts as time 0.
std::optional<BotMove> GreedyPlayer::Choose(const Json& state) const {
    double now = state.value("time", 0.0);
    for (BotMove& move : ListMoves(state)) {
        auto resting = _restingUntil.find(move.GetCommand());
        // The list is a temporary that lives until the loop ends, so the move can be taken out of
        // it instead of copied.
        if (resting == _restingUntil.end() || resting->second <= now) return std::move(move);
    }
    return std::nullopt;
}

void GreedyPlayer::Refuse(const BotMove& move, double time) {
    // `time` must be on the same clock as the state's "time". Refusing the same command again
    // replaces its earlier end of rest; a move that differs only in its reason shares the rest.
    _restingUntil[move.GetCommand()] = time + RestAfterRefusal;
}

}  // namespace Testing
