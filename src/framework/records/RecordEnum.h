#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "framework/records/NrbfGraph.h"
#include "framework/records/RecordClass.h"

// The description of an enumeration that records hold: its full type name and library. In the file an enumeration
// is a value type whose one member, value__, is its number. It is filled once by a free function found beside the
// enumeration, `void DescribeRecord(RecordEnum<E>&)`, and kept for the life of the process.
namespace Brennic {

template <class E>
class RecordEnum {
public:
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>, "A record's enumeration is a 32-bit integer");

    void SetName(std::string_view fullName, std::string_view library = RECORDS_LIBRARY) {
        _name = fullName;
        _library = library;
    }

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] const std::string& GetLibrary() const { return _library; }
    [[nodiscard]] static const std::shared_ptr<const NrbfClass>& GetLayout();

private:
    std::string _name;
    std::string _library;
};

template <class E>
concept DescribesRecordEnum = std::is_enum_v<E> && requires(RecordEnum<E>& record) { DescribeRecord(record); };

template <DescribesRecordEnum E>
const RecordEnum<E>& GetRecordEnum() {
    static const RecordEnum<E> described = [] {
        RecordEnum<E> record;
        DescribeRecord(record);
        if (record.GetName().empty())
            throw Engine::InvalidOperationError(
                fmt::format("The enumeration {} does not name itself in its DescribeRecord", Engine::GetTypeName<E>()));
        return record;
    }();
    return described;
}

template <class E>
const std::shared_ptr<const NrbfClass>& RecordEnum<E>::GetLayout() {
    static const auto layout = std::make_shared<const NrbfClass>(NrbfClass{
        .name = GetRecordEnum<E>().GetName(),
        .library = GetRecordEnum<E>().GetLibrary(),
        .members = {{"value__", {.kind = NrbfBinaryType::Primitive, .primitive = NrbfPrimitive::Int32}}},
    });
    return layout;
}

}  // namespace Brennic
