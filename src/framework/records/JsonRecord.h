#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "framework/records/RecordDescription.h"

// A record as one indented JSON object, its members in the order its class lists them (RecordDescription.h).
namespace Brennic {

class JsonRecord {
public:
    JsonRecord() = delete;

    static constexpr int INDENT = 4;

    // Throws InvalidOperationError when the record holds what JSON cannot, such as text that is not UTF-8.
    template <DescribesRecord T>
    [[nodiscard]] static std::string Write(const T& record) {
        try {
            return GetRecordClass<T>().ToJson(record).dump(INDENT);
        } catch (const RecordJson::type_error& error) {
            throw Engine::InvalidOperationError(fmt::format("The record cannot be written as JSON: {}", error.what()));
        }
    }

    // Members missing from the text keep the values T's constructor gave them. Throws FormatError for text that is
    // not JSON, or whose values do not fit T's members.
    template <DescribesRecord T>
        requires std::is_default_constructible_v<T>
    [[nodiscard]] static T Read(std::string_view text) {
        RecordJson json = RecordJson::parse(text, nullptr, false);
        if (json.is_discarded()) throw Engine::FormatError("The record file is not JSON");
        T record;
        GetRecordClass<T>().FromJson(json, record);
        return record;
    }
};

}  // namespace Brennic
