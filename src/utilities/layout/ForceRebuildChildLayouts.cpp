/*
 * Gathers the layouts in one search and passes the request to each, which ignores it while its own
 * object is inactive.
 */
#include "utilities/layout/ForceRebuildChildLayouts.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "utilities/layout/ForceRebuildLayout.h"

namespace Utilities {

void ForceRebuildChildLayouts::ManualRebuild() {
    std::vector<ForceRebuildLayout*> layouts;
    GetObject().GetComponentsInChildren(layouts);
    for (ForceRebuildLayout* layout : layouts) layout->ManualRebuild();
}

}  // namespace Utilities
