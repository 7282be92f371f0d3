/*
 * Decodes a byte stream into a graph in one forward pass. Run checks the header, then hands each
 * record to ReadObject until the end record comes. Objects written in place among members or
 * elements lead back to ReadObject one level deeper, so the recursion follows the nesting of the
 * file. The pass shares one position in the input, the graph under construction, running totals
 * held against the limits, and tables of the libraries and classes met so far, which later records
 * refer to by id. The first fault ends the read with an exception.
 */
#include "framework/records/NrbfReader.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Brennic {

// The layout must not be null, as its name is read at once. The first layout added under a name
// stays.
bool NrbfSchema::Add(std::shared_ptr<const NrbfClass> layout) {
    std::string name = layout->name;
    return _classes.try_emplace(std::move(name), std::move(layout)).second;
}

std::shared_ptr<const NrbfClass> NrbfSchema::Find(std::string_view name) const {
    auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

namespace {

constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
// With two lengths of at most 2^31 - 1 each, the product in ReadElements stays below 2^62 and
// cannot overflow an int64_t.
constexpr size_t MAX_RANK = 2;
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;

class StreamReader {
public:
    StreamReader(std::string_view bytes, const NrbfSchema& schema, const NrbfLimits& limits)
        : _bytes(bytes), _schema(schema), _limits(limits) {}

    NrbfGraph Run() {
        if (Byte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
            Fail("it does not start with a stream header");
        _graph.root = Int32();
        Int32();  // the header id, which only remote calls use
        int32_t major = Int32();
        int32_t minor = Int32();
        if (major != MAJOR_VERSION || minor != MINOR_VERSION) Fail(fmt::format("it is of version {}.{}", major, minor));
        // Objects at the top level have depth 1, which is how ReadInstance tells them from those
        // held in place. The root may be any of them, so it is looked up after the loop.
        for (auto type = NextRecord(); type != NrbfRecordType::MessageEnd; type = NextRecord()) ReadObject(type, 1);
        if (!_graph.objects.contains(_graph.root)) Fail(fmt::format("its root object {} is missing", _graph.root));
        return std::move(_graph);
    }

private:
    // The next record's type, past any library records, which may stand before any object.
    NrbfRecordType NextRecord() {
        // Any byte may be cast to this enumeration, as its underlying type is fixed. A value that
        // names no record ends in the default case of ReadObject.
        auto type = static_cast<NrbfRecordType>(Byte());
        while (type == NrbfRecordType::BinaryLibrary) {
            int32_t id = Int32();
            if (!_libraries.try_emplace(id, String()).second) Fail(fmt::format("two libraries have the id {}", id));
            type = static_cast<NrbfRecordType>(Byte());
        }
        return type;
    }

    // `depth` counts this object and those that hold it in place.
    int32_t ReadObject(NrbfRecordType type, int depth) {
        // Each level of nesting is a recursive call, so deep nesting has to end here and not in an
        // exhausted stack.
        if (depth > _limits.depth) Fail(fmt::format("its objects nest deeper than {}", _limits.depth));
        switch (type) {
            case NrbfRecordType::ClassWithId: {
                int32_t id = Int32();
                // The second id is that of an earlier instance, whose class this one shares. The
                // layout is passed on by value, so the table may grow while the members are read.
                auto metadata = _metadata.find(Int32());
                if (metadata == _metadata.end()) Fail("an object refers to a class that has not been described");
                ReadInstance(id, metadata->second, depth);
                return id;
            }
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::SystemClassWithMembersAndTypes: {
                int32_t id = Int32();
                ReadInstance(id, ReadClass(type == NrbfRecordType::ClassWithMembersAndTypes), depth);
                return id;
            }
            case NrbfRecordType::BinaryObjectString: {
                int32_t id = Int32();
                Add(id, String());
                return id;
            }
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString: {
                int32_t id = Int32();
                NrbfArray array;
                array.lengths = {Length()};
                if (type == NrbfRecordType::ArraySinglePrimitive) {
                    array.element = {.kind = NrbfBinaryType::Primitive, .primitive = Primitive()};
                } else {
                    array.element.kind =
                        type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
                }
                // An array joins the graph only after its elements, unlike an instance. An element
                // that takes the array's own id is therefore found out when the array is added.
                ReadElements(array, depth);
                Add(id, std::move(array));
                return id;
            }
            case NrbfRecordType::BinaryArray: {
                int32_t id = Int32();
                Add(id, ReadBinaryArray(depth));
                return id;
            }
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembers: Fail("a class record does not give its member types");
            default: Fail(fmt::format("a record of type {} stands where an object should", static_cast<int>(type)));
        }
    }

    // Compared with the schema as it is read, so that nothing the file claims is allocated before it is checked.
    std::shared_ptr<const NrbfClass> ReadClass(bool hasLibrary) {
        std::string name = String();
        std::shared_ptr<const NrbfClass> expected = _schema.Find(name);
        if (!expected) Fail(fmt::format("it holds an object of the class {}, which is not expected", name));
        auto mismatch = [&] { Fail(fmt::format("the class {} does not have the members it should", name)); };
        const auto& members = expected->members;
        // The count is compared as int64_t, so a negative one cannot wrap round and match. Only
        // the record type for classes outside the system library ends in a library id, so that
        // type must agree with the layout.
        if (Int32() != static_cast<int64_t>(members.size()) || hasLibrary == expected->IsSystemClass()) mismatch();
        for (const NrbfMember& member : members) {
            if (String() != member.name) mismatch();
        }
        // The format gives the kinds of all members first and the details of their types after
        // them, hence two passes. For an Int32 and a String member the bytes are 0, 1 and then 8,
        // as a String has no details.
        std::vector<NrbfBinaryType> kinds;
        for (const NrbfMember& member : members) {
            kinds.push_back(BinaryType());
            if (kinds.back() != member.type.kind) mismatch();
        }
        for (size_t i = 0; i < members.size(); ++i) {
            if (!TypeInfo(kinds[i]).IsSameType(members[i].type)) mismatch();
        }
        if (hasLibrary) GetLibrary(Int32());
        return expected;
    }

    void ReadInstance(int32_t id, std::shared_ptr<const NrbfClass> layout, int depth) {
        // Added empty and filled in place. References to elements of an unordered_map survive
        // rehashing, so this one stays valid while nested objects are added to the graph.
        NrbfInstance& instance = std::get<NrbfInstance>(Add(id, NrbfInstance{}));
        // Known before the members are read, as an instance in place among them may refer to this class.
        _metadata.emplace(id, layout);
        // Has to come before the move below, which leaves `layout` empty, and before the reserve,
        // so that the limit is checked ahead of the allocation.
        Charge(layout->members.size());
        instance.layout = std::move(layout);
        // The writer goes by this flag when it chooses between writing an object at its first
        // reference and queueing it.
        instance.inPlace = depth > 1;
        instance.members.reserve(instance.layout->members.size());
        for (const NrbfMember& member : instance.layout->members)
            instance.members.push_back(ReadValue(member.type, depth));
    }

    NrbfArray ReadBinaryArray(int depth) {
        auto shape = static_cast<NrbfArrayShape>(Byte());
        if (shape != NrbfArrayShape::Single && shape != NrbfArrayShape::Rectangular)
            Fail("an array is jagged or has lower bounds, which records do not use");
        int32_t rank = Int32();
        if (rank < 1 || static_cast<size_t>(rank) > MAX_RANK || (shape == NrbfArrayShape::Single && rank != 1))
            Fail(fmt::format("an array has {} dimensions", rank));
        NrbfArray array;
        for (int32_t i = 0; i < rank; ++i) array.lengths.push_back(Length());
        array.element = TypeInfo(BinaryType());
        ReadElements(array, depth);
        return array;
    }

    void ReadElements(NrbfArray& array, int depth) {
        int64_t count = 1;
        for (int32_t length : array.lengths) count *= length;
        Charge(count);
        auto total = static_cast<size_t>(count);
        auto& elements = array.elements;
        elements.reserve(total);
        if (array.element.kind == NrbfBinaryType::Primitive) {
            while (elements.size() < total) elements.push_back(ReadPrimitive(array.element.primitive));
            return;
        }
        while (elements.size() < total) {
            auto type = NextRecord();
            int64_t nulls = 0;
            if (type == NrbfRecordType::ObjectNullMultiple256) {
                nulls = Byte();
            } else if (type == NrbfRecordType::ObjectNullMultiple) {
                nulls = Int32();
            } else {
                elements.push_back(ReadValueRecord(type, array.element, depth));
                continue;
            }
            // With 10 elements due and 4 read, a run of 6 fits and one of 7 does not. A run of 0
            // would add nothing and is refused too.
            if (nulls < 1 || nulls > static_cast<int64_t>(total - elements.size()))
                Fail(fmt::format("a run of {} nulls does not fit its array", nulls));
            elements.insert(elements.end(), static_cast<size_t>(nulls), NrbfNull{});
        }
    }

    // A member or element of a non-primitive type; `depth` is that of the object holding it.
    NrbfValue ReadValue(const NrbfType& declared, int depth) {
        // A primitive has no record type in front of it; calling NextRecord here would take the
        // first byte of its value for one.
        if (declared.kind == NrbfBinaryType::Primitive) return ReadPrimitive(declared.primitive);
        return ReadValueRecord(NextRecord(), declared, depth);
    }

    // Turns one record into a value. An object held in place is added to the graph and replaced by
    // a reference to its id, so the holder looks the same whether the object stood here or
    // elsewhere. Runs of nulls have no case here and are refused by ReadObject, which confines
    // them to arrays.
    NrbfValue ReadValueRecord(NrbfRecordType type, const NrbfType& declared, int depth) {
        switch (type) {
            case NrbfRecordType::ObjectNull: return NrbfNull{};
            case NrbfRecordType::MemberReference: {
                int32_t id = Int32();
                if (id == 0) Fail("a reference leads to the id 0");
                return NrbfReference{id};
            }
            case NrbfRecordType::MemberPrimitiveTyped:
                if (declared.kind != NrbfBinaryType::Object) Fail("a boxed value stands where no object is declared");
                return ReadPrimitive(Primitive());
            case NrbfRecordType::BinaryObjectString:
                if (declared.kind != NrbfBinaryType::String && declared.kind != NrbfBinaryType::Object)
                    Fail("a string stands where no string is declared");
                break;
            default:
                if (declared.kind == NrbfBinaryType::String) Fail("an object stands where a string is declared");
                break;
        }
        return NrbfReference{ReadObject(type, depth + 1)};
    }

    NrbfValue ReadPrimitive(NrbfPrimitive primitive) {
        switch (primitive) {
            case NrbfPrimitive::Boolean: {
                uint8_t value = Byte();
                if (value > 1) Fail(fmt::format("a Boolean holds {}", value));
                return value == 1;
            }
            case NrbfPrimitive::Int32: return Int32();
            case NrbfPrimitive::Int64: return static_cast<int64_t>(Little(8));
            case NrbfPrimitive::Single: return std::bit_cast<float>(static_cast<uint32_t>(Little(4)));
            case NrbfPrimitive::Double: return std::bit_cast<double>(Little(8));
            case NrbfPrimitive::DateTime: {
                uint64_t raw = Little(8);
                // For a raw value of 0x4000000000000005 the ticks are 5 and the kind is 1. The
                // shift can give 0 to 3, so the kind needs a bound as well as the ticks.
                auto ticks = static_cast<int64_t>(raw & TICKS_MASK);
                auto kind = static_cast<uint8_t>(raw >> 62);
                if (ticks > DateTime::MAX_TICKS || kind > static_cast<uint8_t>(DateTimeKind::Local))
                    Fail("a date is out of range");
                return DateTime{ticks, static_cast<DateTimeKind>(kind)};
            }
            default: Fail(fmt::format("the primitive type {} is not used in records", static_cast<int>(primitive)));
        }
    }

    // Checked as soon as the type is read, so an array of an unsupported primitive fails even when
    // it is empty.
    NrbfPrimitive Primitive() {
        auto primitive = static_cast<NrbfPrimitive>(Byte());
        switch (primitive) {
            case NrbfPrimitive::Boolean:
            case NrbfPrimitive::Double:
            case NrbfPrimitive::Int32:
            case NrbfPrimitive::Int64:
            case NrbfPrimitive::Single:
            case NrbfPrimitive::DateTime: return primitive;
            default: Fail(fmt::format("the primitive type {} is not used in records", static_cast<int>(primitive)));
        }
    }

    NrbfBinaryType BinaryType() {
        uint8_t kind = Byte();
        if (kind > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail(fmt::format("a member is of the unknown kind {}", kind));
        return static_cast<NrbfBinaryType>(kind);
    }

    // Reads what follows a kind: a primitive's code, a class name, or a class name and a library
    // id. The kinds in the default case have no such bytes, and reading any for them would shift
    // everything after.
    NrbfType TypeInfo(NrbfBinaryType kind) {
        NrbfType type{.kind = kind};
        switch (kind) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: type.primitive = Primitive(); break;
            case NrbfBinaryType::SystemClass: type.className = String(); break;
            case NrbfBinaryType::Class:
                type.className = String();
                type.library = GetLibrary(Int32());
                break;
            default: break;
        }
        return type;
    }

    const std::string& GetLibrary(int32_t id) {
        auto found = _libraries.find(id);
        if (found == _libraries.end()) Fail(fmt::format("a class refers to the library {}, which is not named", id));
        return found->second;
    }

    // The one way into the graph, which keeps ids unique and never 0. The reference it returns
    // lets ReadInstance go on filling an object already added.
    NrbfObject& Add(int32_t id, NrbfObject object) {
        if (id == 0) Fail("an object has the id 0");
        auto [slot, added] = _graph.objects.try_emplace(id, std::move(object));
        if (!added) Fail(fmt::format("two objects have the id {}", id));
        return slot->second;
    }

    void Charge(int64_t values) {
        _values += values;
        if (_values > _limits.values) Fail(fmt::format("it holds more than {} values", _limits.values));
    }

    int32_t Length() {
        int32_t length = Int32();
        if (length < 0) Fail(fmt::format("an array has the length {}", length));
        return length;
    }

    // A length-prefixed UTF-8 string: its byte count seven bits a byte, lowest first, in at most five bytes.
    std::string String() {
        uint32_t length = 0;
        // A length of 300 comes as 0xAC, 0x02: 0x2C plus 2 << 7, or 44 + 256.
        for (int shift = 0;; shift += 7) {
            uint8_t part = Byte();
            // The fifth byte may add only three bits to the 28 before it, which keeps the length
            // below 2^31. The bound also refuses a continuation bit, so the loop cannot go past
            // this byte.
            if (shift == 28 && part > 0x07) Fail("a string's length is out of range");
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        // The position never passes the end, so the subtraction cannot wrap. The check precedes
        // the copy, so a false length costs no memory.
        if (length > _bytes.size() - _position) Fail("it ends inside a string");
        _textBytes += length;
        if (_textBytes > _limits.textBytes)
            Fail(fmt::format("its strings are longer than {} bytes", _limits.textBytes));
        std::string text(_bytes.substr(_position, length));
        if (!IsUtf8(text)) Fail("a string is not UTF-8");
        // Moved on only now, so that the failures above name the first byte of the text.
        _position += length;
        return text;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Little(1)); }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Little(4))); }
    // Strings aside, all input is read through here. The bytes are joined lowest first by shifts,
    // so the host's byte order does not matter: 2C 01 00 00 gives 300.
    uint64_t Little(size_t count) {
        if (count > _bytes.size() - _position) Fail("it ends before its end record");
        uint64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(_bytes[_position + i])) << (8 * i);
        _position += count;
        return value;
    }

    // The position is that of the next unread byte, so a wrong byte that has just been read is
    // reported one past its place.
    [[noreturn]] void Fail(std::string_view reason) const {
        throw Engine::FormatError(fmt::format("The record file is damaged at byte {}: {}", _position, reason));
    }

    std::string_view _bytes;
    size_t _position = 0;
    const NrbfSchema& _schema;
    const NrbfLimits& _limits;
    NrbfGraph _graph;
    std::unordered_map<int32_t, std::string> _libraries;
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClass>> _metadata;  // by the id of an instance
    int64_t _values = 0;
    int64_t _textBytes = 0;
};

}  // namespace

NrbfGraph NrbfReader::Read(std::string_view bytes, const NrbfSchema& schema, const NrbfLimits& limits) {
    return StreamReader(bytes, schema, limits).Run();
}

}  // namespace Brennic
