/*
 * Declares types that describe themselves to the record code, and MakeFullSample, which fills one
 * of each. A SampleRecord holds a grid of Keepers, and each Keeper may point to a Loot that is in
 * fact a Crate or a Beacon. A Beacon can point to a further Loot, so the objects form a graph with
 * shared parts and not just a tree. Each DescribeRecord ties stored names to members, so a new
 * member must also be added there to be part of the record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/RecordDescription.h"

// A record shaped like the level's restore point that holds every kind of member a record can: the tests' and the
// fuzzer's subject.
namespace RecordSamples {

using namespace Brennic;

// The gap before 7 makes a value differ from its position, so a mix-up of the two shows.
enum class Terrain { Grass = 0, Sand = 1, Water = 7 };

// An enum cannot have member functions, so its description is a free function in the enum's own
// namespace.
inline void DescribeRecord(RecordEnum<Terrain>& record) {
    record.SetName("Gridfront.Samples.Terrain");
}

struct Cell {
    int32_t x = 0;
    int32_t y = 0;

    // Lets whole paths be compared with ==; the other structs here have no such operator.
    bool operator==(const Cell&) const = default;

    static void DescribeRecord(RecordClass<Cell>& record) {
        record.SetName("Gridfront.Samples.Cell");
        record.Add("x", &Cell::x);
        record.Add("y", &Cell::y);
    }
};

struct Position {
    float x = 0;
    float y = 0;
    float z = 0;

    static void DescribeRecord(RecordClass<Position>& record) {
        record.SetName("Gridfront.Samples.Position");
        record.Add("x", &Position::x);
        record.Add("y", &Position::y);
        record.Add("z", &Position::z);
    }
};

// What a cell may hold: one of the classes below.
struct Loot {
    // Makes Loot polymorphic, so the real class of an object can be found through a pointer to
    // Loot.
    virtual ~Loot() = default;
    int32_t Tier = 0;

    // Defined below Beacon, where both derived classes are complete.
    static void DescribeRecord(RecordClass<Loot>& record);
};

struct Crate : Loot {
    int64_t Coins = 0;
    double Progress = 0;
    std::string Label;
    BoxedValue Contents;
    DateTime Opened;

    static void DescribeRecord(RecordClass<Crate>& record) {
        record.SetName("Gridfront.Samples.Crate");
        // The inherited Tier is listed again by each derived class, as its description names all
        // its members itself.
        record.Add("Tier", &Crate::Tier);
        record.Add("Coins", &Crate::Coins);
        record.Add("Progress", &Crate::Progress);
        record.Add("Label", &Crate::Label);
        record.Add("Contents", &Crate::Contents);
        record.Add("Opened", &Crate::Opened);
    }
};

struct Beacon : Loot {
    bool Lit = false;
    // May be null. A ring of such links would keep its objects alive forever, as each would own
    // the next.
    std::shared_ptr<Loot> Linked;

    static void DescribeRecord(RecordClass<Beacon>& record) {
        record.SetName("Gridfront.Samples.Beacon");
        record.Add("Tier", &Beacon::Tier);
        record.Add("Lit", &Beacon::Lit);
        record.Add("Linked", &Beacon::Linked);
    }
};

inline void Loot::DescribeRecord(RecordClass<Loot>& record) {
    record.SetName("Gridfront.Samples.Loot");
    record.Add("Tier", &Loot::Tier);
    // A further class derived from Loot needs its own line here, besides its own description.
    record.AddDerived<Crate>();
    record.AddDerived<Beacon>();
}

struct Keeper {
    Terrain Kind = Terrain::Grass;
    std::shared_ptr<Loot> Data;

    static void DescribeRecord(RecordClass<Keeper>& record) {
        record.SetName("Gridfront.Samples.Keeper");
        record.Add("Kind", &Keeper::Kind);
        record.Add("Data", &Keeper::Data);
    }
};

struct SampleRecord {
    bool Valid = false;
    DateTime Saved;
    // An optional keeps a missing grid apart from an empty one; the same holds for Terrains and
    // Tag.
    std::optional<Array2D<Keeper>> Cells;
    int32_t Count = 0;
    Position Origin;
    std::optional<std::vector<Terrain>> Terrains;
    int64_t Total = 0;
    float Health = 0;
    std::vector<int32_t> Numbers;
    std::vector<double> Ratios;
    std::vector<std::string> Names;
    std::vector<BoxedValue> Extras;
    std::vector<std::shared_ptr<Loot>> Loots;
    std::vector<Cell> Path;
    std::string Note;
    std::optional<std::string> Tag;

    static void DescribeRecord(RecordClass<SampleRecord>& record) {
        record.SetName("Gridfront.Samples.SampleRecord");
        record.Add("Valid", &SampleRecord::Valid);
        record.Add("Saved", &SampleRecord::Saved);
        record.Add("Cells", &SampleRecord::Cells);
        record.Add("Count", &SampleRecord::Count);
        record.Add("Origin", &SampleRecord::Origin);
        record.Add("Terrains", &SampleRecord::Terrains);
        record.Add("Total", &SampleRecord::Total);
        record.Add("Health", &SampleRecord::Health);
        record.Add("Numbers", &SampleRecord::Numbers);
        record.Add("Ratios", &SampleRecord::Ratios);
        record.Add("Names", &SampleRecord::Names);
        record.Add("Extras", &SampleRecord::Extras);
        record.Add("Loots", &SampleRecord::Loots);
        record.Add("Path", &SampleRecord::Path);
        record.Add("Note", &SampleRecord::Note);
        record.Add("Tag", &SampleRecord::Tag);
    }
};

// A record with a value in every member: a 3 by 2 grid whose cells hold a crate, a beacon that links to that same
// crate, and nothing; lists with nulls among their elements.
inline SampleRecord MakeFullSample() {
    auto crate = std::make_shared<Crate>();
    crate->Tier = 2;
    // Too large for 32 bits, so a value cut to an int32_t would show.
    crate->Coins = 9'000'000'000;
    crate->Progress = 0.25;
    // Four letters that take eight bytes in UTF-8, which tells a length in bytes from one in
    // characters.
    crate->Label = "Ящик";
    // Boxed numbers are limited to 32 bits, so this larger one is held as text.
    crate->Contents = std::string("1000000000000");
    crate->Opened = {637'000'000'000'000'000, DateTimeKind::Utc};
    auto beacon = std::make_shared<Beacon>();
    beacon->Tier = 1;
    beacon->Lit = true;
    // Shares the crate instead of copying it. The crate is also held by cell (0, 1) and by the
    // last element of Loots, so three paths lead to one object.
    beacon->Linked = crate;

    SampleRecord record;
    record.Valid = true;
    record.Saved = {638'000'000'000'000'000, DateTimeKind::Local};
    // Two of the six cells are filled next; the other four keep Grass and a null pointer.
    record.Cells = Array2D<Keeper>(3, 2);
    (*record.Cells)(0, 1) = {Terrain::Sand, crate};
    (*record.Cells)(2, 0) = {Terrain::Water, beacon};
    record.Count = -17;
    record.Origin = {1.5f, -2.25f, 1e30f};
    record.Terrains = std::vector{Terrain::Water, Terrain::Grass};
    record.Total = -5;
    record.Health = 0.75f;
    record.Numbers = {3, 0, -1};
    record.Ratios = {0.5, -1e300};
    record.Names = {"Shelter", "", "Water"};
    // Two empty values side by side make a run of nulls between an integer and a string.
    record.Extras = {7, std::monostate(), std::monostate(), std::string("15")};
    record.Loots = {beacon, nullptr, crate};
    record.Path = {{1, 2}, {3, 4}};
    record.Note = "note";
    // Present but empty, which must not turn into a missing string.
    record.Tag = "";
    return record;
}

}  // namespace RecordSamples
