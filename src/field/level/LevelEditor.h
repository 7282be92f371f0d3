#pragma once

#include "engine/scene/Component.h"

// A mark that level templates may carry for the tools that author them; play does not read it.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class LevelEditor final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<LevelEditor>&) {}
};

}  // namespace Gameplay
