#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Where a field is being read from: the file, the object (its path in the template or scene) and the field (its
// path inside the component or settings type, e.g. "Spawner.waves[2].delay"). A reader that finds something wrong
// calls `Fail`, which throws the one `ContentError` that names all three. A context that reads an object's fields
// also collects the references to other objects, which are resolved once the whole tree is known.
namespace Engine {

// A path to another object, as written in one field, waiting to be resolved.
struct ObjectReference {
    std::string path;      // from the top of the file in which it was written
    int levelsUp = 0;      // from the object whose field it is to that top
    std::string location;  // the field, for messages
};

class FieldContext {
public:
    // `object` is empty for settings; `references` is null where there are no objects to refer to.
    FieldContext(std::string file, std::string object, std::string field, int levelsUp = 0,
                 std::vector<ObjectReference>* references = nullptr);

    [[noreturn]] void Fail(std::string_view problem) const;
    // "expected <expected>, found <the value>".
    [[noreturn]] void FailExpected(std::string_view expected, const nlohmann::json& found) const;
    // "<file>: object '<object>': <field>".
    [[nodiscard]] std::string GetLocation() const;
    [[nodiscard]] const std::string& GetFile() const { return _file; }

    // Names a member or an element of the current field while it lives.
    class Scope {
    public:
        Scope(FieldContext& context, std::string_view member);
        Scope(FieldContext& context, size_t index);
        ~Scope() { _context._field.resize(_length); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldContext& _context;
        size_t _length;
    };

    // Records a path to an object; returns its number among the references of this field, in reading order.
    int AddObjectReference(std::string path);

private:
    std::string _file;
    std::string _object;
    std::string _field;
    int _levelsUp;
    std::vector<ObjectReference>* _references;
    size_t _firstReference;
};

}  // namespace Engine
