/*
 * Serialises a graph into a string in memory, starting from the root and following references, so
 * objects that cannot be reached from it are left out. Run writes the header and the root, then
 * drains a first-in, first-out queue. A reference either writes its target on the spot or emits
 * the target's id and queues it for later. Objects and libraries are numbered anew as they are
 * met, and what has been described once, a class or a library, is afterwards referred to by id. A
 * failure throws, and the caller gets no partial output.
 */
#include "framework/records/NrbfWriter.h"

#include <bit>
#include <deque>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Brennic {
namespace {

constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
constexpr int32_t NO_HEADER_ID = -1;
constexpr size_t NULL_RUN_IN_ONE_BYTE = 255;

[[noreturn]] void Fail(std::string_view reason) {
    throw Engine::InvalidOperationError(fmt::format("Cannot write the record: {}", reason));
}

class StreamWriter {
public:
    StreamWriter(const NrbfGraph& graph, const NrbfLimits& limits) : _graph(graph), _limits(limits) {}

    std::string Run() {
        Byte(NrbfRecordType::SerializedStreamHeader);
        // The root is the first to ask for a stream id and so gets 1, which the header carries
        // before the object itself is written.
        Int32(GetStreamId(_graph.root));
        Int32(NO_HEADER_ID);
        Int32(MAJOR_VERSION);
        Int32(MINOR_VERSION);
        WriteObject(_graph.root);
        while (!_queue.empty()) {
            int32_t id = _queue.front();
            _queue.pop_front();
            WriteObject(id);
        }
        Byte(NrbfRecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    struct Entry {
        int32_t streamId = 0;
        bool met = false;  // written, or queued to be
    };

    // Stream ids are shared by objects and libraries, so that no reader can mistake one for the other.
    int32_t GetStreamId(int32_t id) {
        // A new Entry has the id 0, meaning that none has been given yet, as numbering starts at
        // 1. Graph ids 70 and 12, met in that order, become 1 and 2 if no library is numbered
        // between them.
        Entry& entry = _entries[id];
        if (entry.streamId == 0) entry.streamId = _nextStreamId++;
        return entry.streamId;
    }

    const NrbfObject& Get(int32_t id) const {
        auto found = _graph.objects.find(id);
        if (found == _graph.objects.end()) Fail(fmt::format("it refers to the object {}, which it does not hold", id));
        return found->second;
    }

    void WriteObject(int32_t id) {
        // Set before the contents are written. An in-place object that leads back to itself then
        // becomes a MemberReference, where otherwise the recursion would not end.
        _entries[id].met = true;
        const NrbfObject& object = Get(id);
        if (auto* instance = std::get_if<NrbfInstance>(&object)) {
            WriteInstance(*instance, GetStreamId(id));
        } else if (auto* array = std::get_if<NrbfArray>(&object)) {
            WriteArray(*array, GetStreamId(id));
        } else {
            Byte(NrbfRecordType::BinaryObjectString);
            Int32(GetStreamId(id));
            String(std::get<std::string>(object));
        }
    }

    void WriteInstance(const NrbfInstance& instance, int32_t streamId) {
        if (!instance.layout) Fail("an instance has no class");
        const NrbfClass& layout = *instance.layout;
        if (instance.members.size() != layout.members.size())
            Fail(fmt::format("an instance of {} has {} members, not {}", layout.name, instance.members.size(),
                             layout.members.size()));
        if (++_depth > _limits.depth) Fail(fmt::format("its objects nest deeper than {}", _limits.depth));
        // The newline keeps "ab" with "c" apart from "a" with "bc". Instances whose keys agree are
        // taken to share one layout, as the later ones refer to the first and describe no members
        // themselves.
        std::string key = layout.name + '\n' + layout.library;
        if (auto found = _metadata.find(key); found != _metadata.end()) {
            Byte(NrbfRecordType::ClassWithId);
            Int32(streamId);
            Int32(found->second);
        } else {
            WriteClassRecord(layout, streamId);
            // Recorded before the members are written, since an in-place member may be of the same
            // class. The reader registers classes at the same point.
            _metadata.emplace(std::move(key), streamId);
        }
        for (size_t i = 0; i < layout.members.size(); ++i) WriteValue(instance.members[i], layout.members[i].type);
        --_depth;
    }

    void WriteClassRecord(const NrbfClass& layout, int32_t streamId) {
        // GetLibraryId writes a library record when it first sees a name. Every library the class
        // needs is therefore named before the class record begins; otherwise TypeInfo would put
        // such a record in the middle of it.
        for (const NrbfMember& member : layout.members) DeclareLibrary(member.type);
        int32_t library = layout.IsSystemClass() ? 0 : GetLibraryId(layout.library);
        Byte(layout.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                    : NrbfRecordType::ClassWithMembersAndTypes);
        Int32(streamId);
        String(layout.name);
        Int32(Count(layout.members.size()));
        // All names, then all kinds, then all type details: the order in which ReadClass takes
        // them.
        for (const NrbfMember& member : layout.members) String(member.name);
        for (const NrbfMember& member : layout.members) Byte(member.type.kind);
        for (const NrbfMember& member : layout.members) TypeInfo(member.type);
        if (!layout.IsSystemClass()) Int32(library);
    }

    void WriteArray(const NrbfArray& array, int32_t streamId) {
        int64_t count = 1;
        for (int32_t length : array.lengths) {
            if (length < 0) Fail("an array has a negative length");
            count *= length;
        }
        if (array.lengths.empty() || array.lengths.size() > 2 || count != static_cast<int64_t>(array.elements.size()))
            Fail("an array's lengths do not match its elements");
        bool single = array.lengths.size() == 1;
        NrbfBinaryType kind = array.element.kind;
        // One-dimensional arrays of primitives, strings or plain objects have short records of
        // their own. The rest, such as a 2 by 3 array of floats or a list declared as of one
        // class, take the general BinaryArray.
        if (single && kind == NrbfBinaryType::Primitive) {
            Byte(NrbfRecordType::ArraySinglePrimitive);
        } else if (single && (kind == NrbfBinaryType::String || kind == NrbfBinaryType::Object)) {
            Byte(kind == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                : NrbfRecordType::ArraySingleObject);
        } else {
            // As in WriteClassRecord, a new library has to be named before the record begins.
            DeclareLibrary(array.element);
            Byte(NrbfRecordType::BinaryArray);
            Int32(streamId);
            Byte(single ? NrbfArrayShape::Single : NrbfArrayShape::Rectangular);
            Int32(Count(array.lengths.size()));
            for (int32_t length : array.lengths) Int32(length);
            Byte(kind);
            TypeInfo(array.element);
            WriteElements(array);
            return;
        }
        Int32(streamId);
        Int32(array.lengths[0]);
        if (kind == NrbfBinaryType::Primitive) Byte(array.element.primitive);
        WriteElements(array);
    }

    // Runs of nulls are written as one record, as the format allows in arrays.
    void WriteElements(const NrbfArray& array) {
        const auto& elements = array.elements;
        for (size_t i = 0; i < elements.size();) {
            size_t run = 0;
            if (array.element.kind != NrbfBinaryType::Primitive) {
                while (i + run < elements.size() && std::holds_alternative<NrbfNull>(elements[i + run])) ++run;
            }
            // A single null takes one byte as ObjectNull, while a run record takes at least two.
            // Three nulls become a type byte and a 3; 300 do not fit one byte and take a type byte
            // and an Int32.
            if (run <= 1) {
                WriteValue(elements[i], array.element);
                ++i;
                continue;
            }
            if (run <= NULL_RUN_IN_ONE_BYTE) {
                Byte(NrbfRecordType::ObjectNullMultiple256);
                Byte(static_cast<uint8_t>(run));
            } else {
                Byte(NrbfRecordType::ObjectNullMultiple);
                Int32(Count(run));
            }
            i += run;
        }
    }

    void WriteValue(const NrbfValue& value, const NrbfType& declared) {
        if (declared.kind == NrbfBinaryType::Primitive) {
            // The types must match exactly: an int32_t in an Int64 member is refused and not
            // widened, since the reader takes as many bytes as the declared type has.
            if (GetPrimitive(value) != declared.primitive) Fail("a primitive member holds a value of another type");
            Primitive(value);
        } else if (std::holds_alternative<NrbfNull>(value)) {
            Byte(NrbfRecordType::ObjectNull);
        } else if (auto* reference = std::get_if<NrbfReference>(&value)) {
            WriteReference(reference->id);
        } else {
            // A primitive where an object is declared is boxed.
            if (declared.kind != NrbfBinaryType::Object) Fail("a primitive stands where an object is declared");
            Byte(NrbfRecordType::MemberPrimitiveTyped);
            Byte(GetPrimitive(value));
            Primitive(value);
        }
    }

    // Strings and in-place instances are written whole at their first reference and as an id from
    // then on. Arrays and other instances appear here only as an id and follow from the queue, so
    // a long chain of ordinary instances needs no deeper recursion than a short one. The target is
    // looked up first, so a missing one fails before its id is written.
    void WriteReference(int32_t id) {
        const NrbfObject& object = Get(id);
        auto* instance = std::get_if<NrbfInstance>(&object);
        bool inPlace = std::holds_alternative<std::string>(object) || (instance && instance->inPlace);
        if (_entries[id].met || !inPlace) {
            Byte(NrbfRecordType::MemberReference);
            Int32(GetStreamId(id));
            // Tested before `met` is set, so that an object referred to many times is queued once.
            if (!_entries[id].met) _queue.push_back(id);
            _entries[id].met = true;
        } else {
            WriteObject(id);
        }
    }

    void DeclareLibrary(const NrbfType& type) {
        if (type.kind == NrbfBinaryType::Class) GetLibraryId(type.library);
    }

    // Writes a library record as a side effect when the name is new, so a new name may come up
    // only between records. The id comes from the same counter as those of objects.
    int32_t GetLibraryId(const std::string& name) {
        if (name.empty()) Fail("a class names no library");
        auto [found, added] = _libraries.try_emplace(name, 0);
        if (added) {
            found->second = _nextStreamId++;
            Byte(NrbfRecordType::BinaryLibrary);
            Int32(found->second);
            String(name);
        }
        return found->second;
    }

    void TypeInfo(const NrbfType& type) {
        switch (type.kind) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(type.primitive); break;
            case NrbfBinaryType::SystemClass: String(type.className); break;
            case NrbfBinaryType::Class:
                String(type.className);
                // DeclareLibrary has already named this library, so the call returns its id and
                // writes no record.
                Int32(GetLibraryId(type.library));
                break;
            default: break;
        }
    }

    static NrbfPrimitive GetPrimitive(const NrbfValue& value) {
        return std::visit(
            [](const auto& held) {
                using V = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<V, bool>) return NrbfPrimitive::Boolean;
                if constexpr (std::is_same_v<V, int32_t>) return NrbfPrimitive::Int32;
                if constexpr (std::is_same_v<V, int64_t>) return NrbfPrimitive::Int64;
                if constexpr (std::is_same_v<V, float>) return NrbfPrimitive::Single;
                if constexpr (std::is_same_v<V, double>) return NrbfPrimitive::Double;
                if constexpr (std::is_same_v<V, DateTime>) return NrbfPrimitive::DateTime;
                return NrbfPrimitive::None;
            },
            value);
    }

    void Primitive(const NrbfValue& value) {
        std::visit(
            [this](const auto& held) {
                using V = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<V, bool>) Byte(static_cast<uint8_t>(held ? 1 : 0));
                if constexpr (std::is_same_v<V, int32_t>) Int32(held);
                if constexpr (std::is_same_v<V, int64_t>) Int64(held);
                if constexpr (std::is_same_v<V, float>) Little(std::bit_cast<uint32_t>(held), 4);
                if constexpr (std::is_same_v<V, double>) Little(std::bit_cast<uint64_t>(held), 8);
                if constexpr (std::is_same_v<V, DateTime>) {
                    // A negative tick count would set the top bits, which belong to the kind. Kind
                    // 1 with 5 ticks is written as 0x4000000000000005.
                    if (held.ticks < 0 || held.ticks > DateTime::MAX_TICKS) Fail("a date is out of range");
                    Little(static_cast<uint64_t>(held.ticks) | (static_cast<uint64_t>(held.kind) << 62), 8);
                }
            },
            value);
    }

    // A length-prefixed UTF-8 string: its byte count seven bits a byte, lowest first, then the bytes.
    void String(std::string_view text) {
        if (!IsUtf8(text)) Fail("a text is not UTF-8");
        // Count keeps the length below 2^31, so the prefix takes at most five bytes, as many as
        // the reader accepts. For 300 it is 0xAC, 0x02, and for an empty text a single 0.
        auto length = static_cast<uint32_t>(Count(text.size()));
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        _bytes.append(text);
    }

    static int32_t Count(size_t count) {
        if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Fail("a count is too large");
        return static_cast<int32_t>(count);
    }

    template <class E>
        requires std::is_enum_v<E>
    void Byte(E value) {
        Byte(static_cast<uint8_t>(value));
    }
    void Byte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    void Int64(int64_t value) { Little(static_cast<uint64_t>(value), 8); }
    // Shifting gives the same output on any host: -2 as an Int32 becomes FE FF FF FF.
    void Little(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    }

    const NrbfGraph& _graph;
    const NrbfLimits& _limits;
    std::string _bytes;
    std::unordered_map<int32_t, Entry> _entries;
    std::unordered_map<std::string, int32_t> _libraries;
    std::unordered_map<std::string, int32_t> _metadata;  // a class's full name and library: its first instance
    std::deque<int32_t> _queue;
    int32_t _nextStreamId = 1;
    // The instances open at this moment; back at 0 whenever Run takes the next object from the
    // queue.
    int _depth = 0;
};

}  // namespace

std::string NrbfWriter::Write(const NrbfGraph& graph, const NrbfLimits& limits) {
    return StreamWriter(graph, limits).Run();
}

}  // namespace Brennic
