#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// The loading scene's progress panel: it takes the published progress, shows it on its bar (when it has one), and
// when the progress reaches 1 it fades its canvas group out over `durationFade` seconds and then deactivates the
// group's object. The panel needs a canvas group on its object and adds one when there is none.
//
// The first game scene may replace the loading scene before the fade is over (it activates 0.1 s after the 1), so a
// panel that begins to fade is moved, with its root object, to the objects kept across scene loads: the fade plays
// out over the new scene instead of being cut off. A panel that never reaches 1 stays in its scene and goes with it.
namespace Engine {
class CanvasGroup;
class ProgressBar;
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic {

class LoadingSceneProgressTarget final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<LoadingSceneProgressTarget>& fields);

    // Progress differing from 1 by less than this is complete: only exactly 1 is.
    static constexpr float TOLERANCE = std::numeric_limits<float>::denorm_min();

    // Stores the value; at 1 starts the fade-out, which the caller does not wait for.
    void SetProgress(float value);
    // The last value received; 0 before any.
    [[nodiscard]] float GetProgress() const { return _progress; }
    [[nodiscard]] Engine::CanvasGroup& GetCanvasGroup();

    float durationFade = 0.25f;

protected:
    void OnCreated() override;

private:
    Engine::Task<> FadeOut();

    Engine::Ref<Engine::ProgressBar> _progressBar;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _progress = 0;
    bool _fading = false;
};

}  // namespace Brennic
