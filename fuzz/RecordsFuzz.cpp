// Feeds any bytes to the record reader, for a record that holds every kind of member. A stream it accepts must be
// written again, and read back to the same bytes: the reader and the writer agree on every record the reader takes.
// Anything but a FormatError escaping the reader is a fault, as is a crash, a leak or undefined behaviour.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/SampleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Brennic::BinaryRecord;
    using RecordSamples::SampleRecord;
    SampleRecord record;
    try {
        record = BinaryRecord::Read<SampleRecord>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Engine::FormatError&) {
        return 0;
    }
    std::string written = BinaryRecord::Write(record);
    if (BinaryRecord::Write(BinaryRecord::Read<SampleRecord>(written)) != written) std::abort();
    return 0;
}
