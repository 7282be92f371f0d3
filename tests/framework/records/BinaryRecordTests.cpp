/*
 * Checks that records turn into a binary stream of a published format and back, first against
 * fixed golden streams and then by round trips over many kinds of member. BinaryRecord goes
 * between a typed record and bytes, while NrbfReader and NrbfWriter go between bytes and an
 * untyped graph of objects linked by id. The tests use that graph to inspect a stream or to edit
 * it into one that the typed writer would refuse. Refusals differ by direction:
 * InvalidOperationError when writing, FormatError when reading.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/GoldenStreams.h"
#include "framework/records/SampleRecords.h"

namespace Brennic {
namespace {

using namespace RecordSamples;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Hex, so that a failed comparison shows where two streams part.
std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast keeps bytes from 0x80 up as two digits; where char is signed they would otherwise
    // be formatted as negative numbers.
    for (char byte : bytes) hex += fmt::format("{:02x} ", static_cast<uint8_t>(byte));
    return hex;
}

// Writes `record`, lets `change` edit its graph as a damaged or hostile file could have it, and writes that again.
template <class T, class Change>
std::string WriteChanged(const T& record, Change change) {
    // The edit comes after the typed writer has made its checks, and NrbfWriter then writes the
    // graph as it was changed. The starting record must itself be writable.
    NrbfGraph graph = NrbfReader::Read(BinaryRecord::Write(record), BinaryRecord::GetSchema<T>());
    change(graph);
    return NrbfWriter::Write(graph);
}

// The instances of a class in a graph, by id.
std::vector<int32_t> FindInstances(const NrbfGraph& graph, std::string_view className) {
    std::vector<int32_t> found;
    for (auto& [id, object] : graph.objects) {
        auto* instance = std::get_if<NrbfInstance>(&object);
        if (instance && instance->layout->name == className) found.push_back(id);
    }
    // Sorting by id gives a fixed order whatever order the graph's container has, so tests can
    // pick instances by index.
    std::ranges::sort(found);
    return found;
}

NrbfArray& GetListItems(NrbfGraph& graph, const NrbfValue& list) {
    // A list takes two steps: the member refers to a list instance, whose member 0 refers to the
    // array with the items. A null list holds no reference, so std::get would throw on it.
    auto& instance = std::get<NrbfInstance>(graph.objects.at(std::get<NrbfReference>(list).id));
    return std::get<NrbfArray>(graph.objects.at(std::get<NrbfReference>(instance.members[0]).id));
}

NrbfInstance& GetRoot(NrbfGraph& graph) {
    return std::get<NrbfInstance>(graph.objects.at(graph.root));
}

// Indexes into the members of the root instance. They follow the order of the record's members, so
// one added ahead of either shifts it.
constexpr size_t LOOTS = 12;  // SampleRecord's member
constexpr size_t NAMES = 10;

TEST(BinaryRecordTests, WritesTheLayoutOfThePublishedFormat) {
    // Compared as hex text, so a mismatch prints readable bytes.
    EXPECT_EQ(Hex(BinaryRecord::Write(MakeGolden())), Hex(GetGoldenStream()));
    EXPECT_EQ(Hex(BinaryRecord::Write(MakeGoldenGrid())), Hex(GetGoldenGridStream()));
}

TEST(BinaryRecordTests, ReadsTheLayoutOfThePublishedFormat) {
    Golden golden = BinaryRecord::Read<Golden>(GetGoldenStream());
    EXPECT_EQ(golden.Tier, 3);
    EXPECT_EQ(golden.Id, "A");
    EXPECT_EQ(golden.Kind, Mood::Angry);
    EXPECT_EQ(golden.Other, Mood::Calm);
    EXPECT_THAT(golden.Counts, ElementsAre(5));
    EXPECT_EQ(golden.Param, BoxedValue(7));

    GoldenGrid grid = BinaryRecord::Read<GoldenGrid>(GetGoldenGridStream());
    EXPECT_EQ(grid.Moods, MakeGoldenGrid().Moods);
    EXPECT_THAT(grid.Extras, ElementsAre(std::monostate(), std::monostate(), 9, std::monostate()));
}

TEST(BinaryRecordTests, LongTextsAndLongRunsOfNullsTakeTheFormatsLongerForms) {
    GoldenGrid grid;
    // 300 does not fit in one byte, which ends at 255, so the run of nulls needs the form with a
    // four-byte count.
    grid.Extras.assign(300, std::monostate());
    Golden golden;
    // Lengths are written seven bits at a time, low bits first, with the top bit marking that more
    // follows. 200 = 1 * 128 + 72, so the bytes are 72 + 128 = 0xC8 and then 0x01.
    golden.Id = std::string(200, 'x');

    std::string gridBytes = BinaryRecord::Write(grid);
    std::string goldenBytes = BinaryRecord::Write(golden);

    // ObjectNullMultiple with a four-byte count; a length of 200 as 0xC8 0x01.
    EXPECT_THAT(gridBytes, HasSubstr(NrbfBytes().Bytes({0x0E}).I32(300).Bytes({0x0B}).Get()));
    EXPECT_THAT(goldenBytes, HasSubstr(NrbfBytes().Bytes({0x06}).I32(3).Bytes({0xC8, 0x01, 'x', 'x'}).Get()));
    EXPECT_EQ(BinaryRecord::Read<GoldenGrid>(gridBytes).Extras.size(), 300u);
    EXPECT_EQ(BinaryRecord::Read<Golden>(goldenBytes).Id, golden.Id);
}

TEST(BinaryRecordTests, EveryKindOfMemberComesBackAsItWasWritten) {
    SampleRecord read = BinaryRecord::Read<SampleRecord>(BinaryRecord::Write(MakeFullSample()));

    EXPECT_TRUE(read.Valid);
    EXPECT_EQ(read.Saved, (DateTime{638'000'000'000'000'000, DateTimeKind::Local}));
    ASSERT_TRUE(read.Cells);
    ASSERT_EQ(read.Cells->GetLength(0), 3);
    ASSERT_EQ(read.Cells->GetLength(1), 2);
    const Keeper& crateCell = (*read.Cells)(0, 1);
    EXPECT_EQ(crateCell.Kind, Terrain::Sand);
    // Data is held through a base pointer, so the cast checks that the concrete class was restored
    // and not just the shared members.
    auto* crate = dynamic_cast<Crate*>(crateCell.Data.get());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Tier, 2);
    EXPECT_EQ(crate->Coins, 9'000'000'000);
    EXPECT_EQ(crate->Progress, 0.25);
    EXPECT_EQ(crate->Label, "Ящик");
    // A boxed text made of digits has to come back as text, not as a number.
    EXPECT_EQ(crate->Contents, BoxedValue(std::string("1000000000000")));
    EXPECT_EQ(crate->Opened, (DateTime{637'000'000'000'000'000, DateTimeKind::Utc}));
    auto* beacon = dynamic_cast<Beacon*>((*read.Cells)(2, 0).Data.get());
    ASSERT_NE(beacon, nullptr);
    EXPECT_TRUE(beacon->Lit);
    EXPECT_EQ(beacon->Tier, 1);
    EXPECT_EQ((*read.Cells)(1, 1).Kind, Terrain::Grass);
    EXPECT_EQ((*read.Cells)(1, 1).Data, nullptr);

    EXPECT_EQ(read.Count, -17);
    EXPECT_EQ(read.Origin.x, 1.5f);
    EXPECT_EQ(read.Origin.y, -2.25f);
    EXPECT_EQ(read.Origin.z, 1e30f);
    EXPECT_THAT(read.Terrains.value(), ElementsAre(Terrain::Water, Terrain::Grass));
    EXPECT_EQ(read.Total, -5);
    EXPECT_EQ(read.Health, 0.75f);
    EXPECT_THAT(read.Numbers, ElementsAre(3, 0, -1));
    EXPECT_THAT(read.Ratios, ElementsAre(0.5, -1e300));
    EXPECT_THAT(read.Names, ElementsAre("Shelter", "", "Water"));
    // The two nulls in the middle keep their places, so the text after them stays at index 3.
    EXPECT_THAT(read.Extras, ElementsAre(7, std::monostate(), std::monostate(), std::string("15")));
    ASSERT_EQ(read.Loots.size(), 3u);
    EXPECT_EQ(read.Loots[1], nullptr);
    EXPECT_THAT(read.Path, ElementsAre(Cell{1, 2}, Cell{3, 4}));
    EXPECT_EQ(read.Note, "note");
    // An empty tag is present and must not turn into an absent one.
    EXPECT_EQ(read.Tag, std::optional<std::string>(""));
}

TEST(BinaryRecordTests, NullStaysApartFromEmptyWhereTheMemberCanTellThem) {
    SampleRecord record;
    // Makes the array present but empty, while Cells and Tag stay unset, so one record shows both
    // states.
    record.Terrains.emplace();
    SampleRecord read = BinaryRecord::Read<SampleRecord>(BinaryRecord::Write(record));
    EXPECT_FALSE(read.Cells);
    EXPECT_FALSE(read.Tag);
    ASSERT_TRUE(read.Terrains);
    EXPECT_TRUE(read.Terrains->empty());

    // A member that cannot hold null reads a null as empty: the same class described without the optional.
    struct Nullable {
        std::optional<std::string> Note;
        std::optional<std::vector<int32_t>> Numbers;
        static void DescribeRecord(RecordClass<Nullable>& record) {
            // Both structs use this class name and the same member names, which is what lets a
            // stream written from one be read as the other.
            record.SetName("Gridfront.Samples.Notes");
            record.Add("Note", &Nullable::Note);
            record.Add("Numbers", &Nullable::Numbers);
        }
    };
    struct Plain {
        // The defaults are not empty, so the test can tell a null that was read as empty from a
        // member that was left untouched.
        std::string Note = "kept";
        std::vector<int32_t> Numbers{1};
        static void DescribeRecord(RecordClass<Plain>& record) {
            record.SetName("Gridfront.Samples.Notes");
            record.Add("Note", &Plain::Note);
            record.Add("Numbers", &Plain::Numbers);
        }
    };
    Plain plain = BinaryRecord::Read<Plain>(BinaryRecord::Write(Nullable{}));
    EXPECT_EQ(plain.Note, "");
    EXPECT_TRUE(plain.Numbers.empty());
}

TEST(BinaryRecordTests, AnObjectHeldTwiceIsWrittenOnceAndComesBackShared) {
    std::string bytes = BinaryRecord::Write(MakeFullSample());
    NrbfGraph graph = NrbfReader::Read(bytes, BinaryRecord::GetSchema<SampleRecord>());
    // The crate is reachable through a cell, a loot and the beacon's link, yet the stream holds a
    // single instance of it.
    EXPECT_EQ(FindInstances(graph, "Gridfront.Samples.Crate").size(), 1u);
    EXPECT_EQ(FindInstances(graph, "Gridfront.Samples.Beacon").size(), 1u);

    SampleRecord read = BinaryRecord::Read<SampleRecord>(bytes);
    auto beacon = std::dynamic_pointer_cast<Beacon>(read.Loots[0]);
    ASSERT_NE(beacon, nullptr);
    // Compares pointers, not contents: the loot and the cell must share one object after reading.
    EXPECT_EQ(beacon, (*read.Cells)(2, 0).Data);
    EXPECT_EQ(beacon->Linked, read.Loots[2]);
    EXPECT_EQ(beacon->Linked, (*read.Cells)(0, 1).Data);
}

TEST(BinaryRecordTests, ARecordThatHoldsItselfIsNeitherWrittenNorRead) {
    auto first = std::make_shared<Beacon>();
    auto second = std::make_shared<Beacon>();
    SampleRecord record;
    record.Loots = {first, second};
    first->Linked = second;
    second->Linked = first;
    EXPECT_THROW((void)BinaryRecord::Write(record), Engine::InvalidOperationError);
    // Replaces the cycle of two with the shortest one, an object linked to itself.
    second->Linked = second;
    EXPECT_THROW((void)BinaryRecord::Write(record), Engine::InvalidOperationError);
    // Breaks the last cycle, so the record can be written for the next step and the shared
    // pointers can release their objects.
    second->Linked.reset();

    // The same cycle, as a file could hold it.
    std::string cyclic = WriteChanged(record, [](NrbfGraph& graph) {
        auto beacons = FindInstances(graph, "Gridfront.Samples.Beacon");
        // Member 2 is the beacon's link. The edit relies on the first beacon having the lower id,
        // so that the second is made to point back at it.
        std::get<NrbfInstance>(graph.objects.at(beacons[1])).members[2] = NrbfReference{beacons[0]};
    });
    try {
        (void)BinaryRecord::Read<SampleRecord>(cyclic);
        FAIL() << "a cycle was read";
    } catch (const Engine::FormatError& error) {
        EXPECT_THAT(error.what(), HasSubstr("holds itself"));
    }
}

TEST(BinaryRecordTests, OnlyTheListedClassesStandWhereABaseIsDeclared) {
    // Derives from the base but is not among the classes described for it, so inheritance alone is
    // not enough to be written.
    struct Stray : Loot {};
    SampleRecord record;
    record.Loots = {std::make_shared<Stray>()};
    EXPECT_THROW((void)BinaryRecord::Write(record), Engine::InvalidOperationError);

    // A cell's position, which the record knows, where a loot should be.
    record.Loots = {std::make_shared<Crate>()};
    // Puts a Cell instance into the graph, so the edit below has a valid object of the wrong class
    // to refer to.
    record.Path = {{4, 5}};
    std::string wrong = WriteChanged(record, [](NrbfGraph& graph) {
        NrbfArray& loots = GetListItems(graph, GetRoot(graph).members[LOOTS]);
        loots.elements[0] = NrbfReference{FindInstances(graph, "Gridfront.Samples.Cell")[0]};
    });
    EXPECT_THROW((void)BinaryRecord::Read<SampleRecord>(wrong), Engine::FormatError);
}

TEST(BinaryRecordTests, TheRootMustBeTheRecordsOwnClass) {
    // A class the record does not know, and one it knows only as a member.
    EXPECT_THROW((void)BinaryRecord::Read<Cell>(BinaryRecord::Write(MakeFullSample())), Engine::FormatError);
    // Here the root class is known to the reader's schema, but only as a member's type, which does
    // not make it acceptable as the root.
    EXPECT_THROW((void)BinaryRecord::Read<SampleRecord>(BinaryRecord::Write(Cell{1, 2})), Engine::FormatError);
}

TEST(BinaryRecordTests, WhatCannotBeReadBackIsNotWritten) {
    SampleRecord record;
    auto chain = std::make_shared<Beacon>();
    record.Loots = {chain};
    // Each round hangs a new beacon on the last one and moves on to it, while the record keeps the
    // head. The result is 101 beacons in a row, deeper than the default limit allows.
    for (int i = 0; i < 100; ++i) chain = std::static_pointer_cast<Beacon>(chain->Linked = std::make_shared<Beacon>());
    EXPECT_THROW((void)BinaryRecord::Write(record), Engine::InvalidOperationError);
    // Written past the limits, it is refused when read.
    std::string deep = BinaryRecord::Write(record, {.depth = 1000});
    EXPECT_THROW((void)BinaryRecord::Read<SampleRecord>(deep), Engine::FormatError);

    record.Loots.clear();
    record.Numbers.assign(100, 1);
    // One hundred numbers against a limit of 99 values, so the count is exceeded by the list
    // alone.
    EXPECT_THROW((void)BinaryRecord::Write(record, {.values = 99}), Engine::InvalidOperationError);
    record.Numbers.clear();
    // The byte 0xC0 never occurs in valid UTF-8, so this text cannot be written.
    record.Note = "\xC0\xAF";
    EXPECT_THROW((void)BinaryRecord::Write(record), Engine::InvalidOperationError);
}

TEST(BinaryRecordTests, TextCopiedOutOfSharedStringsIsCounted) {
    // One long string that every name refers to: small in the file, large once copied out.
    SampleRecord record;
    record.Names.assign(20, "");
    record.Names[0] = std::string(100, 'n');
    std::string shared = WriteChanged(record, [](NrbfGraph& graph) {
        NrbfArray& names = GetListItems(graph, GetRoot(graph).members[NAMES]);
        // Afterwards all 20 names share the one string of 100 bytes. Copied out they take 20 * 100
        // = 2000 bytes, which passes under the default limit but not under the 1000 set in the
        // last check.
        for (NrbfValue& name : names.elements) name = names.elements[0];
    });
    EXPECT_EQ(BinaryRecord::Read<SampleRecord>(shared).Names[19], record.Names[0]);
    EXPECT_THROW((void)BinaryRecord::Read<SampleRecord>(shared, {.textBytes = 1000}), Engine::FormatError);
}

}  // namespace
}  // namespace Brennic
