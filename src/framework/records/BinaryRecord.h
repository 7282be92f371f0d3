#pragma once

#include <string>
#include <string_view>

#include "framework/records/NrbfReader.h"
#include "framework/records/NrbfWriter.h"
#include "framework/records/RecordDescription.h"

// A record in the published binary object serialization format, as its class describes it (RecordDescription.h).
// Reading builds only the classes that the record's description reaches, and the stream's root must be the record's
// own class.
namespace Brennic {

class BinaryRecord {
public:
    BinaryRecord() = delete;

    // Throws InvalidOperationError for a record that the format cannot hold, or that could not be read back within
    // the limits; nothing is then returned.
    template <DescribesRecord T>
    [[nodiscard]] static std::string Write(const T& record, const NrbfLimits& limits = {}) {
        NrbfBuilder builder(limits);
        int32_t root = builder.Reserve();
        GetRecordClass<T>().Write(root, record, builder, false);
        return NrbfWriter::Write(builder.Finish(root), limits);
    }

    // Reads the stream at the start of `bytes`; what follows its end record is not looked at. Throws FormatError.
    template <DescribesRecord T>
        requires std::is_default_constructible_v<T>
    [[nodiscard]] static T Read(std::string_view bytes, const NrbfLimits& limits = {}) {
        NrbfGraph graph = NrbfReader::Read(bytes, GetSchema<T>(), limits);
        NrbfBinder binder(graph, limits);
        T record;
        GetRecordClass<T>().Read(*binder.GetInstance(binder.GetRoot(), *RecordClass<T>::GetLayout()), record, binder);
        return record;
    }

    // The classes a file of T may hold.
    template <DescribesRecord T>
    [[nodiscard]] static const NrbfSchema& GetSchema() {
        static const NrbfSchema schema = [] {
            NrbfSchema collected;
            GetRecordClass<T>().Collect(collected);
            return collected;
        }();
        return schema;
    }
};

}  // namespace Brennic
