/*
 * Resolves the values of a graph that was read into strings, numbers, instances and arrays,
 * checking each against what the caller expects. Strings, instances and arrays all go through
 * GetObject first, and a mismatch ends in Fail, which throws. Instances and arrays are handed back
 * as pointers into the graph, so the graph has to outlive their use. The totals of values and text
 * run for the binder's whole life and so bound one entire read, not a single object.
 */
#include "framework/records/NrbfBinder.h"

namespace Brennic {

void NrbfBinder::ReadString(const NrbfValue& value, std::string& out) {
    const NrbfObject* object = GetObject(value);
    if (!object) {
        out.clear();
        return;
    }
    auto* text = std::get_if<std::string>(object);
    if (!text) Fail("an object stands where a string should");
    // Counted before the copy, and again for each reference: a 1,000-byte string referred to 50
    // times counts as 50,000 bytes.
    CountText(text->size());
    out = *text;
}

void NrbfBinder::ReadBoxed(const NrbfValue& value, BoxedValue& out) {
    if (auto* number = std::get_if<int32_t>(&value)) {
        out = *number;
    } else if (std::holds_alternative<NrbfReference>(value)) {
        // A boxed number stands in the value itself, while text is an object of its own.
        // ReadString refuses a reference to anything but a string.
        std::string text;
        ReadString(value, text);
        out = std::move(text);
    } else if (std::holds_alternative<NrbfNull>(value)) {
        out = std::monostate();
    } else {
        Fail("a boxed value is neither a 32-bit integer nor a string");
    }
}

const NrbfObject* NrbfBinder::GetObject(const NrbfValue& value) const {
    if (std::holds_alternative<NrbfNull>(value)) return nullptr;
    auto* reference = std::get_if<NrbfReference>(&value);
    if (!reference) Fail("a primitive stands where an object should");
    auto found = _graph.objects.find(reference->id);
    // A null value gives a null pointer, but a reference whose id is not in the graph is an error,
    // so callers can take null to mean null.
    if (found == _graph.objects.end()) Fail(fmt::format("a reference leads to the missing object {}", reference->id));
    return &found->second;
}

const NrbfInstance* NrbfBinder::GetInstance(const NrbfValue& value, const NrbfClass& layout) const {
    const NrbfObject* object = GetObject(value);
    if (!object) return nullptr;
    auto* instance = std::get_if<NrbfInstance>(object);
    if (!instance) Fail(fmt::format("an array or a string stands where a {} should", layout.name));
    if (instance->layout->name != layout.name)
        Fail(fmt::format("a {} stands where a {} should", instance->layout->name, layout.name));
    // The same layout object needs no further check; a different one with the same name must also
    // match in its members.
    if (instance->layout.get() != &layout && !instance->layout->IsSameLayout(layout))
        Fail(fmt::format("the class {} does not have the members it should", layout.name));
    return instance;
}

const NrbfArray* NrbfBinder::GetArray(const NrbfValue& value, const NrbfType& element, size_t rank) const {
    const NrbfObject* object = GetObject(value);
    if (!object) return nullptr;
    auto* array = std::get_if<NrbfArray>(object);
    if (!array) Fail("an object that is not an array stands where an array should");
    if (!array->element.IsSameType(element) || array->lengths.size() != rank)
        Fail("an array does not have the element type or the dimensions it should");
    // The lengths must account for the elements exactly: 3 by 4 needs 12. A negative length counts
    // as 0.
    size_t count = 1;
    for (int32_t length : array->lengths) count *= static_cast<size_t>(std::max(length, 0));
    if (count != array->elements.size()) Fail("an array does not have as many elements as its lengths say");
    return array;
}

const NrbfBinder::Shared* NrbfBinder::FindShared(int32_t id) const {
    auto found = _shared.find(id);
    if (found == _shared.end()) return nullptr;
    if (found->second.building) Fail("an object holds itself, which a record cannot");
    return &found->second;
}

void NrbfBinder::BeginShared(int32_t id, std::shared_ptr<void> object, const std::type_info& type) {
    // Entered as still building, before its members are read, so that a reference back to it stops
    // in FindShared instead of recursing without end.
    _shared.insert_or_assign(id, Shared{std::move(object), std::type_index(type), true});
}

void NrbfBinder::CountValues(size_t count) {
    _values += static_cast<int64_t>(count);
    // The limit itself is allowed; only going past it fails.
    if (_values > _limits.values) Fail(fmt::format("it holds more than {} values", _limits.values));
}

void NrbfBinder::CountText(size_t bytes) {
    _textBytes += static_cast<int64_t>(bytes);
    if (_textBytes > _limits.textBytes) Fail(fmt::format("its strings are longer than {} bytes", _limits.textBytes));
}

NrbfBinder::Nesting::Nesting(NrbfBinder& binder) : _binder(binder) {
    if (++_binder._depth > _binder._limits.depth) {
        // A constructor that throws gets no destructor call, so the level just added is given back
        // here.
        --_binder._depth;
        _binder.Fail(fmt::format("its objects nest deeper than {}", _binder._limits.depth));
    }
}

void NrbfBinder::Fail(std::string_view reason) const {
    throw Engine::FormatError(fmt::format("The record file does not fit its record: {}", reason));
}

}  // namespace Brennic
