#pragma once

#include <string>

#include "framework/records/NrbfGraph.h"

// Writes a graph as one stream of the published binary object serialization format: the header, the root object,
// then every object it reaches, breadth first, and the end record. Ids are given anew in the order objects are met,
// the root's being 1. Strings and in-place instances are written where they are first referenced, other objects as
// records of their own after the one that refers to them; a class's members and types are written with its first
// instance and referred to by id from later ones. Unreachable objects are left out.
namespace Brennic {

class NrbfWriter {
public:
    NrbfWriter() = delete;

    // Throws InvalidOperationError for a graph the format cannot hold: a missing object, a value that is not of its
    // declared type, text that is not UTF-8, in-place instances nested deeper than `limits.depth`.
    [[nodiscard]] static std::string Write(const NrbfGraph& graph, const NrbfLimits& limits = {});
};

}  // namespace Brennic
