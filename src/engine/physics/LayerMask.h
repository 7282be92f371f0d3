#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Errors.h"

// Sets of layers as bit masks: bit n stands for layer n, the layer a scene object gives its colliders. Queries take
// a mask so that a ray can look for game entities alone, or for everything but the ground.
namespace Engine {

struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr uint32_t Everything = ~uint32_t{0};
    static constexpr uint32_t Nothing = 0;

    // Throws `ArgumentOutOfRangeError` for a layer outside 0..31.
    [[nodiscard]] static constexpr uint32_t FromLayer(int layer) {
        if (layer < 0 || layer >= LayerCount) {
            throw ArgumentOutOfRangeError("There is no layer " + std::to_string(layer) + "; layers are 0 to 31");
        }
        return uint32_t{1} << layer;
    }

    [[nodiscard]] static constexpr uint32_t FromLayers(std::initializer_list<int> layers) {
        uint32_t mask = Nothing;
        for (int layer : layers) mask |= FromLayer(layer);
        return mask;
    }

    // False for a layer outside 0..31, which no mask holds.
    [[nodiscard]] static constexpr bool Contains(uint32_t mask, int layer) {
        return layer >= 0 && layer < LayerCount && (mask >> layer & 1) != 0;
    }
};

}  // namespace Engine
