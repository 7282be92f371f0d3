/*
 * Builds the location that content errors report and gathers object references while fields are
 * read. Scopes lengthen and shorten the one field path as readers descend, and both Fail and
 * AddObjectReference take their location from it at that moment.
 */
#include "engine/content/FieldContext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/core/Errors.h"

namespace Engine {

FieldContext::FieldContext(std::string file, std::string object, std::string field, int levelsUp,
                           std::vector<ObjectReference>* references)
    : _file(std::move(file)),
      _object(std::move(object)),
      _field(std::move(field)),
      _levelsUp(levelsUp),
      _references(references),
      _firstReference(references ? references->size() : 0) {}

std::string FieldContext::GetLocation() const {
    std::string location = _file;
    if (!_object.empty()) location.append(": object '").append(_object).append("'");
    if (!_field.empty()) location.append(": ").append(_field);
    return location;
}

void FieldContext::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", GetLocation(), problem));
}

void FieldContext::FailExpected(std::string_view expected, const nlohmann::json& found) const {
    Fail(fmt::format("expected {}, found {}", expected, ContentFile::Describe(found)));
}

// Remembers the length before appending, to which the destructor cuts back: "Spawner" (7) grows to
// "Spawner.waves" and returns to 7. Scopes must therefore end in the reverse order of their start.
FieldContext::Scope::Scope(FieldContext& context, std::string_view member)
    : _context(context), _length(context._field.size()) {
    _context._field.append(".").append(member);
}

FieldContext::Scope::Scope(FieldContext& context, size_t index) : _context(context), _length(context._field.size()) {
    _context._field.append(fmt::format("[{}]", index));
}

// The list may already hold other fields' references, so numbers count from its size at
// construction: with 5 there before, the first one added here gets 6 - 5 - 1 = 0.
int FieldContext::AddObjectReference(std::string path) {
    if (!_references) Fail("only a field of an object in a template or scene can refer to objects");
    // The location is stored as text now, because the field path changes once the scopes end.
    _references->push_back({std::move(path), _levelsUp, GetLocation()});
    return static_cast<int>(_references->size() - _firstReference - 1);
}

}  // namespace Engine
