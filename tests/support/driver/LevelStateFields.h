#pragma once

#include <nlohmann/json.hpp>

// The fields of the `state` answer that describe play: the game state, the level, the currencies, the units, the
// cards and every object on the grid. Null (or empty) until the game scene runs.
namespace Testing {

class Driver;

[[nodiscard]] nlohmann::ordered_json WriteGameState(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteLevel(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteCoins(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteCoinsTotal(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WritePills(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteBanknotes(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteUnitsCount(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WritePurchased(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteCards(Driver& driver);
// Everything on the grid once, its cells in column-then-row order, a dragged unit on its home cell.
[[nodiscard]] nlohmann::ordered_json WriteObjects(Driver& driver);

}  // namespace Testing
