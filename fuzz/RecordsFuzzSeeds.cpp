// Writes the seed streams of the record reader's fuzz corpus into the folder given: records written by the writer,
// and a few edge cases around them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/records/BinaryRecord.h"
#include "framework/records/SampleRecords.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is closed when the statement ends; `trunc` replaces a
    // seed of the same name from an earlier run.
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace RecordSamples;
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    SampleRecord full = MakeFullSample();
    std::string fullBytes = BinaryRecord::Write(full);
    WriteSeed(folder, "full", fullBytes);
    WriteSeed(folder, "default", BinaryRecord::Write(SampleRecord()));

    // Members that are present yet hold nothing: the reader has to keep these apart from null.
    SampleRecord empty;
    empty.Cells = Array2D<Keeper>(0, 0);
    empty.Terrains.emplace();
    empty.Tag = "";
    WriteSeed(folder, "empty-but-not-null", BinaryRecord::Write(empty));

    SampleRecord nulls;
    // A run of 300 nulls is more than a single byte can count (255), and the 5 after it ends the
    // run with a real value.
    nulls.Extras.assign(300, std::monostate());
    nulls.Extras.push_back(5);
    nulls.Loots.assign(3, nullptr);
    nulls.Names.assign(2, "same");
    WriteSeed(folder, "null-runs", BinaryRecord::Write(nulls));

    SampleRecord chain;
    auto beacon = std::make_shared<Beacon>();
    // Both slots hold the same beacon, so the stream has one object referenced twice.
    chain.Loots = {beacon, beacon};
    for (int i = 0; i < 8; ++i) {
        auto next = std::make_shared<Beacon>();
        beacon->Linked = next;
        // `beacon` moves on to the tail while `chain.Loots` keeps the head alive; eight passes
        // make nine linked beacons, and the last one gets the crate.
        beacon = next;
    }
    beacon->Linked = std::make_shared<Crate>();
    WriteSeed(folder, "beacon-chain", BinaryRecord::Write(chain));

    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end after its first byte.
    WriteSeed(folder, "trailing-bytes", fullBytes + std::string("\x0B\x00\x01", 3));
    WriteSeed(folder, "cut-short", fullBytes.substr(0, fullBytes.size() / 2));
    return 0;
}
