#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// The first step of the start, in the loading scene: `delay` seconds of game time after it is created (the loading
// screen is drawn meanwhile), it loads the initialization scene of `ScenesSettings` beside the loading scene. Nothing
// waits for that load. A loader destroyed before its delay is over loads nothing.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

class InitializationSceneLoader final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<InitializationSceneLoader>& fields);

    float delay = 0.25f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Task<> LoadAfterDelay(Engine::CancellationToken token);

    Engine::CancellationSource _cancellation;
};

}  // namespace Brennic
