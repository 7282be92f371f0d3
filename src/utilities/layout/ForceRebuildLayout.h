#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// Lays out the canvas of its rectangle as soon as it becomes active, and once more in the next frame, when the
// texts and images shown for the first time have their sizes: a panel filled on opening then stands right from its
// first drawn frame on. Becoming inactive drops the rebuilds still waiting.
namespace Engine {
class RectTransform;
}

namespace Utilities {

class ForceRebuildLayout final : public Engine::Component {
public:
    // Lays out again in the next frame; nothing while its object is inactive.
    void ManualRebuild();

    // Its own rectangle.
    [[nodiscard]] Engine::RectTransform& GetRT();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RebuildNow();
    Engine::Task<> RebuildNextFrame(Engine::CancellationToken token);

    Engine::Ref<Engine::RectTransform> _thisRectTransform;
    Engine::CancellationSource _delayedRebuilds;
};

}  // namespace Utilities
