#pragma once

#include <cstdint>

// Whether a layer mask (see `Engine::LayerMask`) holds a layer. The layer number is taken modulo 32, as a shift of a
// 32-bit mask takes it: layer 33 is tested as layer 1, and -1 as layer 31.
namespace Brennic {

[[nodiscard]] constexpr bool LayerMaskContains(uint32_t mask, int layer) {
    return (mask >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
}

[[nodiscard]] constexpr bool WithinMask(int layer, uint32_t mask) {
    return LayerMaskContains(mask, layer);
}

}  // namespace Brennic
