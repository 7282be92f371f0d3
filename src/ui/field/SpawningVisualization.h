#pragma once

#include <chrono>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// The countdown to the next free unit: the time left on the spawning clock, in whole seconds counted up (a countdown
// reads "1s" in its last second, not nothing), a bar that drains as the clock runs, and the tier the free unit will
// have, shown again whenever it changes. The text is written only when the seconds shown change.
namespace Engine {
class ProgressBar;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class TimeUtils;
}  // namespace Utilities

namespace Gameplay {

class SpawningSystem;

class SpawningVisualization final : public Engine::Component {
public:
    // In content: {"type": "SpawningVisualization", "_timerText": "Spawn/Time", "_unitTierText": "Spawn/Tier",
    //              "_timeLeftProgressor": "Spawn/Bar"}
    static void DescribeFields(Engine::Fields<SpawningVisualization>& fields);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ShowUnitTier();

    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<Utilities::TimeUtils> _timeUtils;

    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _unitTierText;
    Engine::Ref<Engine::ProgressBar> _timeLeftProgressor;

    std::chrono::milliseconds _timer{0};
    std::chrono::milliseconds _timerMaximum{0};
    float _previousTargetTimer = 0;
    long long _shownSeconds = -1;  // none yet
    bool _subscribed = false;
};

}  // namespace Gameplay
