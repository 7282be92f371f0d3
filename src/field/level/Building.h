#pragma once

#include "engine/scene/Component.h"

// Marks a closed building the level file places (a border, the level's exit): a combat target that opens into the
// building it hides once conquered.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Building final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<Building>&) {}
};

}  // namespace Gameplay
