/*
 * Hands out ids and gathers objects into one graph, keeping running totals against the limits. An
 * id can be reserved before its object is put, so members can refer to an object still being
 * described. Finish moves the graph out and therefore comes last.
 */
#include "framework/records/NrbfBuilder.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Brennic {

void NrbfBuilder::Put(int32_t id, NrbfObject object) {
    _graph.objects.insert_or_assign(id, std::move(object));
}

NrbfReference NrbfBuilder::AddString(std::string_view text) {
    _textBytes += static_cast<int64_t>(text.size());
    if (_textBytes > _limits.textBytes)
        throw Engine::InvalidOperationError(
            fmt::format("A record's strings cannot be longer than {} bytes in all", _limits.textBytes));
    // Each call makes a new string object, even for text added before.
    int32_t id = Reserve();
    Put(id, std::string(text));
    return {id};
}

std::pair<int32_t, bool> NrbfBuilder::MeetShared(const void* address, const std::type_info& type) {
    // The type is part of the key because an object and its first member can have the same
    // address. The id 0 only holds the place until Reserve gives the real one, so a repeated
    // meeting uses up no id.
    auto [found, added] = _shared.try_emplace({address, std::type_index(type)}, Shared{0, true});
    if (!added) {
        if (found->second.building)
            throw Engine::InvalidOperationError(
                "A record refers to an object that holds it, which the record file cannot hold");
        return {found->second.id, false};
    }
    found->second.id = Reserve();
    return {found->second.id, true};
}

void NrbfBuilder::EndShared(const void* address, const std::type_info& type) {
    _shared.at({address, std::type_index(type)}).building = false;
}

void NrbfBuilder::CountValues(size_t count) {
    _values += static_cast<int64_t>(count);
    if (_values > _limits.values)
        throw Engine::InvalidOperationError(
            fmt::format("A record cannot hold more than {} members and elements", _limits.values));
}

NrbfBuilder::Nesting::Nesting(NrbfBuilder& builder) : _builder(builder) {
    if (++_builder._depth > _builder._limits.depth) {
        --_builder._depth;
        throw Engine::InvalidOperationError(
            fmt::format("A record cannot nest its objects deeper than {}", _builder._limits.depth));
    }
}

NrbfGraph NrbfBuilder::Finish(int32_t root) {
    _graph.root = root;
    // The graph is a member, so without the move it would be copied.
    return std::move(_graph);
}

}  // namespace Brennic
