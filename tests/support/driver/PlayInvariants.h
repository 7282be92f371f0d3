#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The rules that hold after anything a player does, checked by the bot after each of its moves:
// - no error line was logged since the check began;
// - no currency is below zero;
// - the unit count is the units and the parcels of units on the grid, a dragged unit included;
// - every object of the level stands on a cell it holds, and no cell is claimed by two objects.
// (That play returns to `Process` is the bot's to check, since it takes frames.) The grid's rule is read from the
// game itself, not from the state, whose list of objects is made from the cells and so cannot show an object that
// lost its cell. Reading changes nothing.
namespace Testing {

class Driver;

class PlayInvariants {
public:
    // Counts the error lines from now on, and keeps the first one's text.
    explicit PlayInvariants(Driver& driver);
    ~PlayInvariants();
    PlayInvariants(const PlayInvariants&) = delete;
    PlayInvariants& operator=(const PlayInvariants&) = delete;

    // The first rule that `state` (the driver's state answer, read just now) and the game break, said in a
    // sentence; nothing when all hold.
    [[nodiscard]] std::optional<std::string> FindBroken(const nlohmann::ordered_json& state) const;

private:
    [[nodiscard]] std::optional<std::string> FindNewError(const nlohmann::ordered_json& state) const;
    [[nodiscard]] static std::optional<std::string> FindNegativeCurrency(const nlohmann::ordered_json& state);
    [[nodiscard]] static std::optional<std::string> FindMiscountedUnits(const nlohmann::ordered_json& state);
    [[nodiscard]] std::optional<std::string> FindMisplacedObject() const;

    Driver& _driver;
    uint64_t _errorsBefore = 0;
    int _sink = 0;
    std::string _firstError;
};

}  // namespace Testing
