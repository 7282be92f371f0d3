/*
 * Keeps a list of names with their functions, and calls them one after another to build the
 * answer.
 */
#include "support/driver/StateWriter.h"

#include <algorithm>

namespace Testing {

void StateWriter::Add(std::string_view name, Field field) {
    auto existing = std::ranges::find(_fields, name, &Entry::name);
    if (existing != _fields.end()) {
        existing->field = field;
        return;
    }
    _fields.push_back({std::string(name), field});
}

nlohmann::ordered_json StateWriter::Write(Driver& driver) const {
    auto state = nlohmann::ordered_json::object();
    // An ordered object keeps its keys as they were inserted, so the list sets their order.
    for (const Entry& entry : _fields) state[entry.name] = entry.field(driver);
    return state;
}

}  // namespace Testing
