#pragma once

#include "engine/scene/Component.h"

// Asks every `ForceRebuildLayout` on its object and on its active children to lay out again in the next frame: a
// list whose rows change size after they are filled calls it once instead of once a row.
namespace Utilities {

class ForceRebuildChildLayouts final : public Engine::Component {
public:
    void ManualRebuild();
};

}  // namespace Utilities
