#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/Array2D.h"
#include "framework/records/RecordDescription.h"

// Two small records and their streams, written out byte by byte from the published format's rules, and a builder
// with which tests write streams of their own.
namespace RecordSamples {

using namespace Brennic;

class NrbfBytes {
public:
    NrbfBytes& Bytes(std::initializer_list<uint8_t> bytes) {
        for (uint8_t byte : bytes) _bytes.push_back(static_cast<char>(byte));
        return *this;
    }
    NrbfBytes& I32(int32_t value) {
        for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<char>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // The format's length prefix: seven bits a byte, lowest first, the top bit set on all bytes but the last.
    NrbfBytes& Text(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) _bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        _bytes.push_back(static_cast<char>(length));
        _bytes.append(text);
        return *this;
    }
    // Root object 1, no header id, version 1.0.
    NrbfBytes& Header(int32_t root = 1) { return Bytes({0x00}).I32(root).I32(-1).I32(1).I32(0); }
    NrbfBytes& Append(std::string_view bytes) {
        _bytes.append(bytes);
        return *this;
    }

    [[nodiscard]] const std::string& Get() const { return _bytes; }

private:
    std::string _bytes;
};

inline constexpr std::string_view INT_LIST =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view OBJECT_LIST =
    "System.Collections.Generic.List`1[[System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

enum class Mood { Calm = 0, Angry = 2 };

inline void DescribeRecord(RecordEnum<Mood>& record) {
    record.SetName("M", "L");
}

struct Golden {
    int32_t Tier = 0;
    std::string Id;
    Mood Kind = Mood::Calm;
    Mood Other = Mood::Calm;
    std::vector<int32_t> Counts;
    BoxedValue Param;

    static void DescribeRecord(RecordClass<Golden>& record) {
        record.SetName("G", "L");
        record.Add("Tier", &Golden::Tier);
        record.Add("Id", &Golden::Id);
        record.Add("Kind", &Golden::Kind);
        record.Add("Other", &Golden::Other);
        record.Add("Counts", &Golden::Counts);
        record.Add("Param", &Golden::Param);
    }
};

inline Golden MakeGolden() {
    return {.Tier = 3, .Id = "A", .Kind = Mood::Angry, .Other = Mood::Calm, .Counts = {5}, .Param = 7};
}

// Ids are given in the order objects are met; libraries share them.
// clang-format off
inline std::string GetGoldenStream() {
    return NrbfBytes()
        .Header()
        .Bytes({0x0C}).I32(2).Text("L")  // BinaryLibrary 2, named before the class that needs it
        .Bytes({0x05}).I32(1).Text("G").I32(6)  // ClassWithMembersAndTypes: object 1, six members
        .Text("Tier").Text("Id").Text("Kind").Text("Other").Text("Counts").Text("Param")
        .Bytes({0x00, 0x01, 0x04, 0x04, 0x03, 0x02})  // Primitive, String, Class, Class, SystemClass, Object
        .Bytes({0x08}).Text("M").I32(2).Text("M").I32(2).Text(INT_LIST)  // Int32; Class M in 2 twice; the list
        .I32(2)  // the library of G
        .I32(3)  // Tier
        .Bytes({0x06}).I32(3).Text("A")  // Id: BinaryObjectString 3, in place
        .Bytes({0x05}).I32(4).Text("M").I32(1).Text("value__").Bytes({0x00, 0x08}).I32(2).I32(2)  // Kind: Angry
        .Bytes({0x01}).I32(5).I32(4).I32(0)  // Other: ClassWithId 5 with the class of 4: Calm
        .Bytes({0x09}).I32(6)  // Counts: MemberReference to the list 6, written after the root
        .Bytes({0x08, 0x08}).I32(7)  // Param: MemberPrimitiveTyped, a boxed Int32 7
        .Bytes({0x04}).I32(6).Text(INT_LIST).I32(3).Text("_items").Text("_size").Text("_version")
        .Bytes({0x07, 0x00, 0x00, 0x08, 0x08, 0x08})  // PrimitiveArray, Primitive, Primitive; each of Int32
        .Bytes({0x09}).I32(7).I32(1).I32(0)  // _items: the array 7; _size 1; _version 0
        .Bytes({0x0F}).I32(7).I32(1).Bytes({0x08}).I32(5)  // ArraySinglePrimitive 7: one Int32, 5
        .Bytes({0x0B})  // MessageEnd
        .Get();
}
// clang-format on

struct GoldenGrid {
    Array2D<Mood> Moods;
    std::vector<BoxedValue> Extras;

    static void DescribeRecord(RecordClass<GoldenGrid>& record) {
        record.SetName("H", "L");
        record.Add("Moods", &GoldenGrid::Moods);
        record.Add("Extras", &GoldenGrid::Extras);
    }
};

inline GoldenGrid MakeGoldenGrid() {
    GoldenGrid grid{.Moods = Array2D<Mood>(1, 2), .Extras = {std::monostate(), std::monostate(), 9, std::monostate()}};
    grid.Moods(0, 0) = Mood::Angry;
    return grid;
}

// clang-format off
inline std::string GetGoldenGridStream() {
    return NrbfBytes()
        .Header()
        .Bytes({0x0C}).I32(2).Text("L")
        .Bytes({0x05}).I32(1).Text("H").I32(2).Text("Moods").Text("Extras")
        .Bytes({0x04, 0x03}).Text("M[,]").I32(2).Text(OBJECT_LIST)  // Class M[,] in 2; SystemClass, the list
        .I32(2)
        .Bytes({0x09}).I32(3)  // Moods: the array 3
        .Bytes({0x09}).I32(4)  // Extras: the list 4
        .Bytes({0x07}).I32(3).Bytes({0x02}).I32(2).I32(1).I32(2)  // BinaryArray 3: rectangular, rank 2, 1 by 2
        .Bytes({0x04}).Text("M").I32(2)  // of Class M in 2
        .Bytes({0x05}).I32(5).Text("M").I32(1).Text("value__").Bytes({0x00, 0x08}).I32(2).I32(2)  // (0, 0): Angry
        .Bytes({0x01}).I32(6).I32(5).I32(0)  // (0, 1): Calm
        .Bytes({0x04}).I32(4).Text(OBJECT_LIST).I32(3).Text("_items").Text("_size").Text("_version")
        .Bytes({0x05, 0x00, 0x00, 0x08, 0x08})  // ObjectArray, Primitive, Primitive; Int32, Int32
        .Bytes({0x09}).I32(7).I32(4).I32(0)
        .Bytes({0x10}).I32(7).I32(4)  // ArraySingleObject 7 of four
        .Bytes({0x0D, 0x02})  // ObjectNullMultiple256: two nulls
        .Bytes({0x08, 0x08}).I32(9)  // a boxed 9
        .Bytes({0x0A})  // ObjectNull
        .Bytes({0x0B})
        .Get();
}
// clang-format on

}  // namespace RecordSamples
