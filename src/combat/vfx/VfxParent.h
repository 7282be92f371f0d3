#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

// The object of the game scene under which every field effect lives, so that effects outlast the level they played
// on and are reused by the next. `Offset` is added to every point an effect is asked to play at: it lifts the bursts
// off the ground, where the cells' points lie.
//     {"name": "VfxParent", "components": [{"type": "VfxParent", "Offset": [0, 0.3, 0]}]}
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class VfxParent final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<VfxParent>& fields);

    [[nodiscard]] const glm::vec3& GetOffset() const { return _offset; }
    void SetOffset(const glm::vec3& offset) { _offset = offset; }

private:
    glm::vec3 _offset{0};
};

}  // namespace Gameplay
