/*
 * Builds record streams byte by byte and checks that reading them gives the expected record or an
 * Engine::FormatError with a telling message. Prefix, ProbeClass and ProbeStream stack up the
 * header, the class record and Tier, so that a test writes only the bytes from Item onwards;
 * NestedProbes and ChainedProbes build deep graphs from the same parts. Streams meant to become a
 * record go through BinaryRecord::Read, while the cut streams and the 100,000-deep one stop at
 * NrbfReader::Read with a schema, which shows that the reading step itself refuses them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/GoldenStreams.h"
#include "framework/records/SampleRecords.h"

namespace Brennic {
namespace {

using namespace RecordSamples;
using ::testing::HasSubstr;

// The subject of the damaged streams: one member of each way a value is written.
struct Probe {
    int32_t Tier = 0;
    // Pointing back to Probe lets one class make nested objects, chains of references and an
    // object that holds itself.
    std::shared_ptr<Probe> Item;
    std::string Note;
    BoxedValue Any;

    // The names and types here must agree with those ProbeClass writes; otherwise even the valid
    // stream is refused for its members.
    static void DescribeRecord(RecordClass<Probe>& record) {
        record.SetName("P", "L");
        record.Add("Tier", &Probe::Tier);
        record.Add("Item", &Probe::Item);
        record.Add("Note", &Probe::Note);
        record.Add("Any", &Probe::Any);
    }
};

NrbfBytes Prefix(int32_t root = 1) {
    NrbfBytes bytes;
    bytes.Header(root).Bytes({0x0C}).I32(2).Text("L");
    return bytes;
}

// A Probe's class record up to its members' values; `tierType` is the primitive type declared for Tier.
NrbfBytes ProbeClass(NrbfBytes bytes, int32_t id, uint8_t tierType = 0x08, int32_t library = 2) {
    // Type codes come first for all four members (primitive, class, string, object), then the
    // extra data of those that have some: the primitive type for Tier, and the class name and
    // library for Item. The last number is the library of P itself. Note and Any add nothing.
    bytes.Bytes({0x05})
        .I32(id)
        .Text("P")
        .I32(4)
        .Text("Tier")
        .Text("Item")
        .Text("Note")
        .Text("Any")
        .Bytes({0x00, 0x04, 0x01, 0x02, tierType})
        .Text("P")
        .I32(library)
        .I32(library);
    return bytes;
}

// Header, library and the root's class; then Tier 5 and whatever `rest` writes for the other members and after.
std::string ProbeStream(std::string_view rest, int32_t root = 1) {
    // The class record always has the id 1, so another `root` gives a header that names an object
    // the stream does not hold.
    return ProbeClass(Prefix(root), 1).I32(5).Append(rest).Get();
}

// Item null, Note "hi" with the id 3, Any a boxed 7.
std::string ValidRest() {
    // The id 3 is the first one free, as the root is 1 and the library is 2.
    return NrbfBytes().Bytes({0x0A, 0x06}).I32(3).Text("hi").Bytes({0x08, 0x08}).I32(7).Bytes({0x0B}).Get();
}

// `count` Probes, each held in place in the one before.
std::string NestedProbes(int count) {
    NrbfBytes bytes = ProbeClass(Prefix(), 1).I32(0);
    // Record 0x01 reuses the class of object 1, so a further Probe costs only its id, that 1 and
    // its Tier. It stands where the previous Probe's Item is due.
    for (int id = 2; id <= count; ++id) bytes.Bytes({0x01}).I32(id).I32(1).I32(0);
    bytes.Bytes({0x0A, 0x0A, 0x0A});  // the innermost's Item, Note and Any
    // Each enclosing Probe still lacks its Note and Any, which follow once its Item is complete.
    // For a count of 3 that is three nulls for the innermost and two pairs after them.
    for (int id = 2; id <= count; ++id) bytes.Bytes({0x0A, 0x0A});
    return bytes.Bytes({0x0B}).Get();
}

// `count` Probes, each a record of its own that the one before refers to.
std::string ChainedProbes(int count) {
    NrbfBytes bytes = Prefix();
    for (int id = 1; id <= count; ++id) {
        if (id == 1) {
            bytes = ProbeClass(bytes, 1);
        } else {
            // Only the first Probe spells out the class; the later ones name object 1 as the
            // holder of it.
            bytes.Bytes({0x01}).I32(id).I32(1);
        }
        bytes.I32(id);
        if (id < count) {
            // The reference comes before the object it names. A count of 3 gives Item references
            // to 2 and 3, then a null in the last Probe.
            bytes.Bytes({0x09}).I32(id + 1);
        } else {
            bytes.Bytes({0x0A});
        }
        bytes.Bytes({0x0A, 0x0A});
    }
    return bytes.Bytes({0x0B}).Get();
}

// The added bytes begin with a second end record and go on with ones that form no record, so
// reading must stop at the first end record.
TEST(NrbfReaderTests, ReadsAValidStreamAndNothingAfterItsEnd) {
    Probe probe = BinaryRecord::Read<Probe>(ProbeStream(ValidRest()) + "\x0B\xFFtrailing garbage");
    EXPECT_EQ(probe.Tier, 5);
    EXPECT_EQ(probe.Item, nullptr);
    EXPECT_EQ(probe.Note, "hi");
    EXPECT_EQ(probe.Any, BoxedValue(7));
}

// Each case damages one thing in an otherwise plausible stream and names a part of the message it
// must cause. Checking the text matters because a stream could be refused for some other reason
// and hide that the intended check is gone.
TEST(NrbfReaderTests, EveryDamageIsAFormatErrorThatSaysWhatIsWrong) {
    auto rest = [](std::initializer_list<uint8_t> bytes) { return NrbfBytes().Bytes(bytes).Get(); };
    // Fills Item with null and Any with a boxed 7 around the given Note. With an empty `note` the
    // leading null serves as the Note instead, for cases that have already written Item
    // themselves.
    auto withNote = [](std::string note) {
        return NrbfBytes().Bytes({0x0A}).Append(note).Bytes({0x08, 0x08}).I32(7).Bytes({0x0B}).Get();
    };
    // Item and Note are null here, so the given bytes are read as the value of Any.
    auto withAny = [](std::string any) { return NrbfBytes().Bytes({0x0A, 0x0A}).Append(any).Bytes({0x0B}).Get(); };
    // Also gives the offset of the end record, size - 1, which the cases use to cut it off or to
    // insert a record before it.
    std::string valid = ProbeStream(ValidRest());
    // Starts from no bytes, since it is placed inside a stream that already has its header and
    // library 2. The id 4 does not clash with the ids around it.
    NrbfBytes innerProbe = ProbeClass({}, 4).I32(1).Bytes({0x0A, 0x0A, 0x0A});
    struct Case {
        std::string name;
        std::string bytes;
        std::string fault;
    };
    // The huge counts are followed by no matching data, so their messages show that a count is
    // refused before its items are read. In a date the top two bits of the last byte are the kind:
    // 0xC0 sets both, which is kind 3, while 0x3F leaves kind 0 and about 4.5e18 ticks, past the
    // largest date's 3.16e18.
    std::vector<Case> cases{
        {"an empty file", "", "ends before its end record"},
        {"no header", "\x05" + valid.substr(1), "does not start with a stream header"},
        {"a later version", NrbfBytes().Bytes({0x00}).I32(1).I32(-1).I32(2).I32(0).Get(), "version 2.0"},
        {"no end record", valid.substr(0, valid.size() - 1), "ends before its end record"},
        {"another class", Prefix().Bytes({0x05}).I32(1).Text("Q").I32(0).I32(2).Bytes({0x0B}).Get(),
         "the class Q, which is not expected"},
        {"a huge member count", Prefix().Bytes({0x05}).I32(1).Text("P").I32(0x7FFFFFFF).Get(),
         "does not have the members it should"},
        {"a member of another type", ProbeClass(Prefix(), 1, 0x09).Get(), "does not have the members it should"},
        {"a library never named", ProbeClass(Prefix(), 1, 0x08, 9).Get(), "library 9, which is not named"},
        {"the id 0", ProbeClass(Prefix(0), 0).Get(), "the id 0"},
        {"two objects of one id", ProbeStream(withNote(NrbfBytes().Bytes({0x06}).I32(1).Text("hi").Get())),
         "two objects have the id 1"},
        {"the root missing", ProbeStream(ValidRest(), 5), "root object 5 is missing"},
        {"an unknown record", ProbeStream(ValidRest()).insert(valid.size() - 1, "\x30"), "record of type 48"},
        {"a huge array", ProbeStream(withAny(NrbfBytes().Bytes({0x0F}).I32(3).I32(0x7FFFFFFF).Bytes({0x08}).Get())),
         "more than 262144 values"},
        {"nulls past an array's end",
         ProbeStream(withAny(NrbfBytes().Bytes({0x10}).I32(3).I32(2).Bytes({0x0D, 3}).Get())),
         "a run of 3 nulls does not fit"},
        {"a run of nulls as a member", ProbeStream(withAny(rest({0x0D, 2}))), "record of type 13"},
        {"a string length over 31 bits",
         ProbeStream(withNote(NrbfBytes().Bytes({0x06}).I32(3).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Get())),
         "length is out of range"},
        {"a string past the end", ProbeStream(NrbfBytes().Bytes({0x0A, 0x06}).I32(3).Bytes({100, 'h', 'i'}).Get()),
         "ends inside a string"},
        {"a string that is not UTF-8", ProbeStream(withNote(NrbfBytes().Bytes({0x06}).I32(3).Text("\xC0\x80").Get())),
         "not UTF-8"},
        {"a Boolean of 2", ProbeStream(withAny(rest({0x08, 0x01, 0x02}))), "Boolean holds 2"},
        {"a date of the unused kind", ProbeStream(withAny(rest({0x08, 0x0D, 0, 0, 0, 0, 0, 0, 0, 0xC0}))),
         "date is out of range"},
        {"a date past the year 9999", ProbeStream(withAny(rest({0x08, 0x0D, 0, 0, 0, 0, 0, 0, 0, 0x3F}))),
         "date is out of range"},
        {"a primitive records do not use", ProbeStream(withAny(rest({0x08, 0x03, 'c', 0}))), "primitive type 3"},
        {"a boxed value where a string is declared", ProbeStream(withNote(rest({0x08, 0x08, 1, 0, 0, 0}))),
         "no object is declared"},
        {"an object where a string is declared", ProbeStream(withNote(innerProbe.Get())), "where a string is declared"},
        {"a string where a class is declared",
         ProbeStream(NrbfBytes().Bytes({0x06}).I32(3).Text("x").Get() + withNote("")), "no string is declared"},
        {"a jagged array", ProbeStream(withAny(NrbfBytes().Bytes({0x07}).I32(3).Bytes({0x01}).Get())), "jagged"},
        {"three dimensions", ProbeStream(withAny(NrbfBytes().Bytes({0x07}).I32(3).Bytes({0x02}).I32(3).Get())),
         "3 dimensions"},
        {"objects nested too deep", NestedProbes(65), "nest deeper than 64"},
        {"references chained too deep", ChainedProbes(65), "nest deeper than 64"},
        {"a reference to nothing", ProbeStream(NrbfBytes().Bytes({0x09}).I32(99).Append(withNote("")).Get()),
         "missing object 99"},
        {"an object holding itself", ProbeStream(NrbfBytes().Bytes({0x09}).I32(1).Append(withNote("")).Get()),
         "holds itself"},
        {"a boxed 64-bit integer", ProbeStream(withAny(rest({0x08, 0x09, 1, 0, 0, 0, 0, 0, 0, 0}))),
         "neither a 32-bit integer nor a string"},
    };
    // Not damaged: the deepest nesting allowed, in place and by reference.
    EXPECT_NO_THROW((void)BinaryRecord::Read<Probe>(NestedProbes(64)));
    EXPECT_NO_THROW((void)BinaryRecord::Read<Probe>(ChainedProbes(64)));
    // Refused while it is read, not only when it is built: no nesting reaches the end of the stack.
    EXPECT_THROW((void)NrbfReader::Read(NestedProbes(100'000), BinaryRecord::GetSchema<Probe>()), Engine::FormatError);
    // An exception of another type is not caught here and fails the test.
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        try {
            (void)BinaryRecord::Read<Probe>(damaged.bytes);
            // Without this a stream that is read without complaint would pass unnoticed. It does
            // not end the loop, so the remaining cases still run.
            ADD_FAILURE() << "it was read";
        } catch (const Engine::FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(damaged.fault));
        }
    }
}

// Tries each proper prefix of the stream, from no bytes to all but the last one. Only the reading
// step runs, so no record of type T is built.
template <class T>
void ExpectEveryCutToFail(const std::string& stream) {
    // The full length is left out because the whole stream is valid. The trace adds the length of
    // the failing cut to the message.
    for (size_t length = 0; length < stream.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW((void)NrbfReader::Read(stream.substr(0, length), BinaryRecord::GetSchema<T>()),
                     Engine::FormatError);
    }
}

TEST(NrbfReaderTests, EveryCutShortStreamIsAFormatError) {
    ExpectEveryCutToFail<Golden>(GetGoldenStream());
    ExpectEveryCutToFail<GoldenGrid>(GetGoldenGridStream());
    // The first two streams are written by hand; this one comes from the project's own writer and
    // holds more kinds of member.
    ExpectEveryCutToFail<SampleRecord>(BinaryRecord::Write(MakeFullSample()));
}

}  // namespace
}  // namespace Brennic
