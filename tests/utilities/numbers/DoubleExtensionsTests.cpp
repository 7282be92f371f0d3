/*
 * Checks Clamp01 around its range: -0.5 becomes 0, 3 becomes 1, and 0, 0.25 and 1 come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "utilities/numbers/DoubleExtensions.h"

namespace Utilities {
namespace {

TEST(DoubleExtensionsTests, Clamp01KeepsAFractionWithinZeroAndOne) {
    EXPECT_EQ(DoubleExtensions::Clamp01(-0.5), 0);
    EXPECT_EQ(DoubleExtensions::Clamp01(0), 0);
    EXPECT_EQ(DoubleExtensions::Clamp01(0.25), 0.25);
    EXPECT_EQ(DoubleExtensions::Clamp01(1), 1);
    EXPECT_EQ(DoubleExtensions::Clamp01(3), 1);
}

}  // namespace
}  // namespace Utilities
