/*
 * Places pooled labels over world points and starts their shows. `Initialize` has to run before
 * `Invoke`, because it fills `_pools`, where `Invoke` looks up the kind. A label deactivates
 * itself at the end of its show, so nothing here hands it back.
 */
#include "ui/rewards/GradeAnimationController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/screen/PositionOfUiAboveObject.h"
#include "ui/rewards/GradeAnimationElement.h"
#include "ui/rewards/GradeAnimationSettings.h"
#include "ui/rewards/RewardAnimationMarks.h"

namespace Gameplay {

void GradeAnimationController::Initialize() {
    MakePool(GradeAnimationType::Mine);
    MakePool(GradeAnimationType::Unit);
}

void GradeAnimationController::MakePool(GradeAnimationType type) {
    std::shared_ptr<const Engine::Template> label = _gradeAnimationSettings->GetTemplate(type).LoadNow();
    _pools[type] = std::make_unique<Pool>(std::move(label), LabelsAtStart, _rewardAnimationMarks->GetParent(), true);
}

float GradeAnimationController::Invoke(GradeAnimationType type, const glm::vec3& target,
                                       std::optional<std::string> text) {
    auto found = _pools.find(type);
    if (found == _pools.end())
        throw Engine::InvalidOperationError(
            fmt::format("There are no grade labels of the kind {}", Brennic::DescribeMember(type)));
    // Taken inactive and shown once it is placed and filled.
    GradeAnimationElement& label = *found->second->GetObject(false);
    Engine::RectTransform& canvas = _rewardAnimationMarks->GetCanvasRectTransform();
    Engine::RectTransform& rect = Engine::RectTransform::Of(label.GetObject());
    glm::vec2 anchored = Brennic::PositionOfUiAboveObject::GetAnchoredPosition(*_camera, canvas, target);
    // Over something at the side of the field, the label stays whole on the screen.
    float room = std::max(0.0f, (canvas.GetSize().x - rect.GetSize().x) * 0.5f);
    // `anchored` counts from the canvas's centre: on a canvas 1080 wide, a label 300 wide gets a
    // room of 390, so x = 500 becomes 390. A label wider than the canvas gets 0 and sits in the
    // middle; without the `max` above, the bounds would be reversed, which `std::clamp` does not
    // allow.
    anchored.x = std::clamp(anchored.x, -room, room);
    rect.SetAnchoredPosition(anchored);
    if (text) label.SetText(*text);
    label.GetObject().SetActive(true);
    const GradeAnimationSettings& settings = *_gradeAnimationSettings;
    (void)label.Invoke(settings.ShowDuration, settings.MovementDuration);
    // The show is not awaited, and the rise is left out of the answer: with 0.6 and 0.5 this
    // returns 0.6, though the label needs 1.1 seconds in all.
    return settings.ShowDuration;
}

}  // namespace Gameplay
