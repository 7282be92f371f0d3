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
// The price of the next unit, as decimal text, and how many units the field takes.
[[nodiscard]] nlohmann::ordered_json WriteUnitPrice(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteUnitsLimit(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteCards(Driver& driver);
// The grid's size, the cells kept for something on its way, and the cell the next parcel lands on (null when the
// walk from the spawn cell finds none).
[[nodiscard]] nlohmann::ordered_json WriteGrid(Driver& driver);
// Everything on the grid once, its cells in column-then-row order, a dragged unit on its home cell.
[[nodiscard]] nlohmann::ordered_json WriteObjects(Driver& driver);

}  // namespace Testing
