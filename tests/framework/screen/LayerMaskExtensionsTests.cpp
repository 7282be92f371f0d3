/*
 * Checks that WithinMask and LayerMaskContains, which take the same two arguments in opposite
 * order, agree with each other and wrap the layer number modulo 32.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "framework/screen/LayerMaskExtensions.h"

namespace Brennic {
namespace {

using Engine::LayerMask;

// Evaluated while compiling, where a shift past the mask's width would not compile.
static_assert(WithinMask(33, LayerMask::FromLayer(1)) && !WithinMask(32, LayerMask::FromLayer(1)));
// -1 wraps to 31, the highest bit of the mask.
static_assert(LayerMaskContains(LayerMask::FromLayer(31), -1));

TEST(LayerMaskExtensionsTests, AMaskHoldsALayerByItsNumberModulo32) {
    const uint32_t groundAndUnits = LayerMask::FromLayers({1, 8});
    struct Case {
        int layer;
        bool within;
    };
    // Bits 1 and 8 are set. 33 and -31 wrap to 1, 40 and 72 wrap to 8, so they are within; 32
    // wraps to 0, which is not.
    const Case cases[] = {{1, true},  {8, true},  {0, false},     {2, false},  {31, false},
                          {33, true}, {40, true}, {64 + 8, true}, {32, false}, {-31, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.layer);
        EXPECT_EQ(WithinMask(test.layer, groundAndUnits), test.within);
        EXPECT_EQ(LayerMaskContains(groundAndUnits, test.layer), test.within);
    }
    EXPECT_TRUE(WithinMask(-1, LayerMask::FromLayer(31)));
    EXPECT_TRUE(WithinMask(31, LayerMask::Everything));
    EXPECT_FALSE(WithinMask(0, LayerMask::Nothing));
}

}  // namespace
}  // namespace Brennic
