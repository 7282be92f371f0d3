#pragma once

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"

// How the content settings find a row: the first in list order whose key field holds the value asked for.
// A lookup the game cannot go on without raises an `InvalidOperationError` that ends the operation which asked; the
// others answer a default of their own.
namespace Gameplay {

// Null when no row matches.
template <class Row, class Key>
[[nodiscard]] const Row* FindFirstRow(const std::vector<Row>& rows, Key Row::* key, Key value) {
    for (const Row& row : rows) {
        if (row.*key == value) return &row;
    }
    return nullptr;
}

// `missing` says what is missing, and the key's member name follows it: "RewardTemplates has no chest template"
// gives "RewardTemplates has no chest template Chest3".
template <class Row, class Key>
[[nodiscard]] const Row& RequireFirstRow(const std::vector<Row>& rows, Key Row::* key, Key value,
                                         std::string_view missing) {
    const Row* row = FindFirstRow(rows, key, value);
    if (!row) throw Engine::InvalidOperationError(fmt::format("{} {}", missing, Brennic::DescribeMember(value)));
    return *row;
}

}  // namespace Gameplay
