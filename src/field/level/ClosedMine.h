#pragma once

#include "engine/scene/Component.h"

// Marks a closed factory the level file places: a combat target that opens into a factory once conquered.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class ClosedMine final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<ClosedMine>&) {}
};

}  // namespace Gameplay
