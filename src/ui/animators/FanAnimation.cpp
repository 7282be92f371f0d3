/*
 * Advances a turn fraction each frame and sets the local rotation from it, until deactivation
 * clears the flag that OnFrame tests.
 */
#include "ui/animators/FanAnimation.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Gameplay {

void FanAnimation::DescribeFields(Engine::Fields<FanAnimation>&) {}

void FanAnimation::OnStarted() {
    _turnSeconds = Engine::Application::Get().GetRandom().Range(MinimumTurnSeconds, MaximumTurnSeconds);
    _progress = 0;
    _spinning = true;
}

void FanAnimation::OnFrame() {
    if (!_spinning) return;
    if (_progress >= 1) _progress = 0;
    float turn = std::clamp(_progress, 0.0f, 1.0f) * glm::two_pi<float>();
    GetTransform().SetLocalRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)));
    // With a 4 s turn and a 0.02 s frame this adds 0.005, about 200 frames a turn. The divisor is
    // at least 1 once started.
    _progress += Engine::Application::Get().GetTime().GetDeltaTime() / _turnSeconds;
}

void FanAnimation::OnDeactivated() {
    _spinning = false;
}

}  // namespace Gameplay
