#include <array>

#include <gtest/gtest.h>

#include "engine/content/EnumNames.h"
#include "utilities/sides/SideType.h"
#include "utilities/sides/SideTypeHelper.h"

namespace Utilities {
namespace {

using enum SideType;

struct Row {
    SideType side;
    SideType clockwiseBasic;
    SideType counterclockwiseBasic;
    SideType clockwise;
    SideType counterclockwise;
    SideType mirror;
};

constexpr std::array<Row, 10> Table = {{
    {Up, Right, Left, UpRight, UpLeft, Down},
    {Right, Down, Up, DownRight, UpRight, Left},
    {Down, Left, Right, DownLeft, DownRight, Up},
    {Left, Up, Down, UpLeft, DownLeft, Right},
    {UpRight, Center, Center, Right, Up, DownLeft},
    {DownRight, Center, Center, Down, Right, UpLeft},
    {DownLeft, Center, Center, Left, Down, UpRight},
    {UpLeft, Center, Center, Up, Left, DownRight},
    {Center, Center, Center, Center, Center, Center},
    {static_cast<SideType>(42), Center, Center, Center, Center, Center},
}};

TEST(SideTypeHelperTests, TurnsAndMirrorsEverySideAsTheTableSays) {
    for (const Row& row : Table) {
        int side = static_cast<int>(row.side);
        EXPECT_EQ(SideTypeHelper::Clockwise(row.side, true), row.clockwiseBasic) << side;
        EXPECT_EQ(SideTypeHelper::Counterclockwise(row.side, true), row.counterclockwiseBasic) << side;
        EXPECT_EQ(SideTypeHelper::Clockwise(row.side, false), row.clockwise) << side;
        EXPECT_EQ(SideTypeHelper::Counterclockwise(row.side, false), row.counterclockwise) << side;
        EXPECT_EQ(SideTypeHelper::Mirror(row.side), row.mirror) << side;
    }
}

TEST(SideTypeHelperTests, SidesKeepTheNumbersThatSavesStoreAndTheNamesThatContentWrites) {
    constexpr std::array<SideType, 9> Sides = {Center, Up, Right, Down, Left, UpRight, DownRight, DownLeft, UpLeft};
    for (int number = 0; number < 9; ++number) EXPECT_EQ(static_cast<int>(Sides[static_cast<size_t>(number)]), number);
    SideType parsed = Center;
    ASSERT_TRUE(Engine::TryParseEnum("DownLeft", parsed));
    EXPECT_EQ(parsed, DownLeft);
    EXPECT_EQ(Engine::GetEnumName(UpRight), "UpRight");
}

}  // namespace
}  // namespace Utilities
