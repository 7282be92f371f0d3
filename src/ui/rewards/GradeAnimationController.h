#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "data/enums/PlayKinds.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "framework/pool/ObjectsPool.h"

// Shows the label that rises over what went up a grade: a merged unit, or a factory whose upgrade reached a new band.
// Each kind has its pool of labels under the marks' parent on the overlay canvas, one label to begin with, made when
// the container starts (the factory's first, then the unit's) and grown whenever all its labels are showing.
namespace Engine {
class Camera;
}  // namespace Engine

namespace Gameplay {

class GradeAnimationElement;
class GradeAnimationSettings;
class RewardAnimationMarks;

class GradeAnimationController final : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr int LabelsAtStart = 1;

    // Throws `InvalidOperationError` when the settings lack a kind or a template lacks its label, `ContentError`
    // when a template cannot be read.
    void Initialize() override;

    // Shows a label of `type` over the world point `target` as the main camera shows it (moved in from the side as
    // far as it takes to show it whole), with `text` or, without one, its template's own text; answers how long it
    // shows before it rises (seconds of game time), which is when whatever follows the label may begin.
    // `InvalidOperationError` for a kind without a pool.
    float Invoke(GradeAnimationType type, const glm::vec3& target, std::optional<std::string> text = std::nullopt);

private:
    using Pool = Brennic::ObjectsPool<GradeAnimationElement>;

    void MakePool(GradeAnimationType type);

    Engine::Inject<Engine::Camera> _camera;
    Engine::Inject<RewardAnimationMarks> _rewardAnimationMarks;
    Engine::Inject<GradeAnimationSettings> _gradeAnimationSettings;

    std::map<GradeAnimationType, std::unique_ptr<Pool>> _pools;
};

}  // namespace Gameplay
