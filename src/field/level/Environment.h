#pragma once

#include "engine/scene/Component.h"

// Marks a decoration the level file places: scenery that stands on cells and takes no part in play.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Environment final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<Environment>&) {}
};

}  // namespace Gameplay
