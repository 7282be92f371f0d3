#pragma once

#include "utilities/tables/CachedComponent.h"

// Put on a combat target when its health runs out: from then on combat treats the object as destroyed, whatever its
// scene object still shows while its post-combat flow plays. It carries nothing; its presence is the mark.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class DeathMark final : public Utilities::CachedComponent<DeathMark> {
public:
    static void DescribeFields(Engine::Fields<DeathMark>& fields);
};

}  // namespace Gameplay
