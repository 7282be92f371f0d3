#pragma once

#include <cstdint>

// An entity of an `EcsWorld` is only a handle: the slot it occupies and how many times that slot has been used.
// It owns nothing and may be copied and kept freely. Once the entity is deleted the handle is dead for good
// (`EcsWorld::IsAlive` is false), even after its slot is reused, because the reused slot has a new generation.
// The default handle is never alive.
namespace Engine {

struct EcsEntity {
    uint32_t index = 0;
    uint32_t generation = 0;

    friend bool operator==(EcsEntity, EcsEntity) = default;
};

}  // namespace Engine
