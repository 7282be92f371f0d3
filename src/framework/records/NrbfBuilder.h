#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "framework/records/NrbfGraph.h"

// Collects the graph of one record while its classes describe their members: ids in the order objects are met,
// the root's first; an object met again through a shared pointer keeps its one id. It keeps the reader's limits, so
// that a record it builds can always be read back; a record that breaks them, or that refers to itself, throws
// Engine::InvalidOperationError and nothing is written.
namespace Brennic {

class NrbfBuilder {
public:
    explicit NrbfBuilder(const NrbfLimits& limits) : _limits(limits) {}

    [[nodiscard]] int32_t Reserve() { return _nextId++; }
    void Put(int32_t id, NrbfObject object);
    [[nodiscard]] NrbfReference AddString(std::string_view text);

    // The id of the object at `address`, whose class is `type`, and whether it is met for the first time; the caller
    // then builds it and calls EndShared. Meeting it again before that is a cycle.
    [[nodiscard]] std::pair<int32_t, bool> MeetShared(const void* address, const std::type_info& type);
    void EndShared(const void* address, const std::type_info& type);

    // Counts the members or elements of the object being built.
    void CountValues(size_t count);

    // One object inside another, for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(NrbfBuilder& builder);
        ~Nesting() { --_builder._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        NrbfBuilder& _builder;
    };

    [[nodiscard]] NrbfGraph Finish(int32_t root);

private:
    using SharedKey = std::pair<const void*, std::type_index>;
    struct Shared {
        int32_t id;
        bool building;
    };

    const NrbfLimits& _limits;
    NrbfGraph _graph;
    std::map<SharedKey, Shared> _shared;
    int32_t _nextId = 1;
    int _depth = 0;
    int64_t _values = 0;
    int64_t _textBytes = 0;
};

}  // namespace Brennic
