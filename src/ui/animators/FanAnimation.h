#pragma once

#include "engine/scene/Component.h"

// A fan that turns about its own up axis, once every few seconds (a period between 1 and 10 s drawn when it starts,
// so the fans of a street do not turn in step), in game time. It turns from the rotation of rest and stops for good
// the first time it is disabled or its object deactivated: enabling it again does not restart it.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class FanAnimation final : public Engine::Component {
public:
    static constexpr float MinimumTurnSeconds = 1.0f;
    static constexpr float MaximumTurnSeconds = 10.0f;

    static void DescribeFields(Engine::Fields<FanAnimation>& fields);

    // Seconds for one turn; drawn when the fan starts.
    [[nodiscard]] float GetTurnSeconds() const { return _turnSeconds; }
    [[nodiscard]] bool IsSpinning() const { return _spinning; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    float _turnSeconds = MinimumTurnSeconds;
    float _progress = 0;  // of the current turn, 0..1
    bool _spinning = false;
};

}  // namespace Gameplay
