#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The `state` answer: an object of named fields, each read from the running game by one function and written in
// the order the fields were added. A field of the game that comes later is one more function and one more `Add`
// (see `StateFields.h`).
namespace Testing {

class Driver;

class StateWriter {
public:
    using Field = nlohmann::ordered_json (*)(Driver& driver);

    // Replaces a field of the same name where it stands.
    void Add(std::string_view name, Field field);
    [[nodiscard]] nlohmann::ordered_json Write(Driver& driver) const;

private:
    struct Entry {
        std::string name;
        Field field;
    };

    std::vector<Entry> _fields;
};

}  // namespace Testing
