/*
 * Passes progress values to a bar and turns the value 1 into a single fade-out. The _fading flag
 * is set once and not cleared, so a repeated 1 starts no second fade. The fade outlasts the call
 * that began it, so the group is also held by a Ref, which is checked after the wait in case the
 * group has gone.
 */
#include "framework/startup/LoadingSceneProgressTarget.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/views/ProgressBar.h"

namespace Brennic {

void LoadingSceneProgressTarget::DescribeFields(Engine::Fields<LoadingSceneProgressTarget>& fields) {
    fields.Add("durationFade", &LoadingSceneProgressTarget::durationFade);
    fields.Add("progressBar", &LoadingSceneProgressTarget::_progressBar);
}

void LoadingSceneProgressTarget::OnCreated() {
    (void)GetCanvasGroup();
}

Engine::CanvasGroup& LoadingSceneProgressTarget::GetCanvasGroup() {
    if (Engine::CanvasGroup* group = _canvasGroup.TryGet()) return *group;
    Engine::SceneObject& object = GetObject();
    Engine::CanvasGroup* group = object.GetComponent<Engine::CanvasGroup>();
    if (!group) group = &object.AddComponent<Engine::CanvasGroup>();
    _canvasGroup = group;
    return *group;
}

void LoadingSceneProgressTarget::SetProgress(float value) {
    _progress = value;
    // NaN and infinity are stored but kept from the bar, and neither passes the comparison with 1
    // below.
    if (Engine::ProgressBar* bar = _progressBar.TryGet(); bar && std::isfinite(value)) bar->SetProgress(value);
    // The nearest float below 1, about 0.99999994, differs from it by about 6e-8, far above the
    // tolerance, so it starts no fade.
    if (std::abs(value - 1.0f) < TOLERANCE && !_fading) (void)FadeOut();
}

Engine::Task<> LoadingSceneProgressTarget::FadeOut() {
    _fading = true;
    Engine::CanvasGroup& canvasGroup = GetCanvasGroup();
    Engine::Ref<Engine::CanvasGroup> group(canvasGroup);
    Engine::Application::Get().GetScenes().KeepAcrossLoads(canvasGroup.GetObject());
    // Slow at first, so that the bar is seen full before the panel goes.
    Engine::Tweens::Fade(
        &canvasGroup, [&canvasGroup] { return canvasGroup.GetAlpha(); },
        [&canvasGroup](float alpha) { canvasGroup.SetAlpha(alpha); }, 0, durationFade)
        .SetEase(Engine::Ease::InQuad);
    co_await Engine::Delay(durationFade, Engine::TimeKind::Real);
    if (Engine::CanvasGroup* still = group.TryGet()) still->GetObject().SetActive(false);
}

}  // namespace Brennic
