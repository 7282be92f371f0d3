/*
 * Appends a named call to an operation list; a repeated name throws before the list is changed.
 */
#include "engine/animation/Operations.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

void OperationList::AddEntry(std::string_view name, Call call) {
    if (Find(name)) throw InvalidOperationError(fmt::format("The operation \"{}\" is listed twice", name));
    _entries.push_back({std::string(name), std::move(call)});
}

}  // namespace Engine
