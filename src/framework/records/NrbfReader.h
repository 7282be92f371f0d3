#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/records/NrbfGraph.h"

// Reads one stream of the published binary object serialization format into a graph, from the first byte up to its
// end record; what follows is not looked at. Only the classes of the schema are accepted, each with exactly the
// members and member types the schema gives, so a file cannot make the game build anything it does not expect.
// Every count, length, rank, id and nesting is checked against the input and the limits before anything is
// allocated; whatever is wrong throws Engine::FormatError naming the fault and the byte where it was found.
// References are kept as ids: whether they lead anywhere is for whoever walks the graph.
namespace Brennic {

class NrbfSchema {
public:
    // False, changing nothing, when a class of that name is already present.
    bool Add(std::shared_ptr<const NrbfClass> layout);
    // Empty when the schema has no class of that name.
    [[nodiscard]] std::shared_ptr<const NrbfClass> Find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const NrbfClass>, std::less<>> _classes;
};

class NrbfReader {
public:
    NrbfReader() = delete;

    // Instances in the graph share the schema's layouts.
    [[nodiscard]] static NrbfGraph Read(std::string_view bytes, const NrbfSchema& schema,
                                        const NrbfLimits& limits = {});
};

}  // namespace Brennic
