#pragma once

#include "engine/scene/Component.h"

// A mark that the cell template may carry; play does not read it.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class RaycastLayerLoader final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<RaycastLayerLoader>&) {}
};

}  // namespace Gameplay
