/*
 * Pins the hash that gives dynamic enumeration members their numbers: known values first, then the
 * handling of odd lengths, text encoding and an embedded NUL, and last the members of
 * GlobalEventType against their own names.
 */
#include <gtest/gtest.h>

#include "engine/content/EnumNames.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/enums/NameHash.h"
#include "framework/events/GlobalEventType.h"

namespace Brennic {
namespace {

TEST(NameHashTests, GivesTheValuesThatStoredDataHolds) {
    struct Case {
        std::string_view name;
        int32_t value;
    };
    for (auto [name, value] : {Case{"abc", 1099313834}, Case{"ProgressLevel", 122894187}, Case{"Xp", 1543969286},
                               Case{"SoftCurrency", -991291731}, Case{"ProgressLevelChanged", 950434225},
                               Case{"LevelLoaded", 1161210173}, Case{"TutorialCards", 2615247}}) {
        EXPECT_EQ(NameHash(name), value) << name;
    }
}

TEST(NameHashTests, AnOddLastUnitEntersTheEvenStreamOnly) {
    // With one letter the odd stream stays at its seed.
    constexpr uint32_t seed = 5381;
    // The even stream is 5381 * 33 = 177573, which XOR 65 makes 177636. The sum wraps at 32 bits
    // before it is read as signed.
    EXPECT_EQ(NameHash("A"), static_cast<int32_t>(((seed * 33u) ^ 'A') + seed * 1566083941u));
}

TEST(NameHashTests, ReadsUtf8AsUtf16CodeUnitsAndStopsAtNul) {
    // Eight UTF-8 bytes make four UTF-16 units here; hashing the bytes would give another value.
    EXPECT_EQ(NameHash("\xD0\x97\xD0\xB2\xD1\x83\xD0\xBA"), NameHash(u"\u0417\u0432\u0443\u043A"));
    EXPECT_EQ(NameHash("\xF0\x9F\x99\x82"), NameHash(u"\U0001F642"));  // a surrogate pair
    // The explicit length of 5 keeps the NUL and "cd" in the view, so the hash itself has to stop.
    EXPECT_EQ(NameHash(std::string_view("ab\0cd", 5)), NameHash("ab"));
}

TEST(NameHashTests, EveryMemberOfADynamicEnumerationIsValuedByItsName) {
    for (const auto& [value, name] : GetMembers<GlobalEventType>()) {
        if (name == "None")
            EXPECT_EQ(static_cast<int32_t>(value), 0);
        else
            EXPECT_EQ(static_cast<int32_t>(value), NameHash(name)) << name;
    }
    EXPECT_EQ(std::size(Engine::EnumNames<GlobalEventType>::members), 55u);
    EXPECT_EQ(DescribeMember(GlobalEventType::LevelLoaded), "LevelLoaded");
    // A value without a member is described by its number.
    EXPECT_EQ(DescribeMember(static_cast<GlobalEventType>(17)), "17");
}

}  // namespace
}  // namespace Brennic
