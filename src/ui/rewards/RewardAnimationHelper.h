#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/rewards/RewardType.h"

// What every reward flight is made from: the pooled reward elements (two to begin with) and icons (fifteen, one
// flight's worth), all kept under the marks' parent on the overlay canvas and reused across levels, and the places a
// flight starts from and flies to. The pools are made when the container starts and grow by one whenever all their
// objects are busy, so that once they have grown a flight makes no objects.
namespace Brennic {
class RewardsSystemSettings;
}  // namespace Brennic

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Gameplay {

class RewardAnimationMarks;
class RewardAnimationSettings;
class RewardElement;

class RewardAnimationHelper final : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr int RewardElementsAtStart = 2;
    static constexpr int ImagesAtStart = 15;

    // Throws `ContentError` when a template cannot be read, `InvalidOperationError` when one lacks its component or
    // the marks have no parent.
    void Initialize() override;

    // A free element, shown at `anchored` (from the canvas's centre) with `count` and `IconsCount` icons of the
    // reward's sprite (none when the rewards settings have no sprite for it).
    [[nodiscard]] RewardElement& PrepareRewardElement(Brennic::RewardType type, std::string_view count,
                                                      glm::vec2 anchored);
    // The world position of the counter that icons of `type` fly to; `InvalidOperationError` without a mark.
    [[nodiscard]] glm::vec3 GetFinishPosition(Brennic::RewardType type) const;
    // The place on the marks' canvas, from its centre, over the world point as the main camera shows it.
    [[nodiscard]] glm::vec2 GetAnchoredPosition(const glm::vec3& worldPosition) const;

    [[nodiscard]] float GetMovingTextDuration() const;
    [[nodiscard]] float GetRandomizeImagesDuration() const;
    [[nodiscard]] float GetMovingImagesDuration() const;
    [[nodiscard]] float GetMovingInstanceImageDelay() const;

private:
    void RequirePools() const;

    Engine::Inject<Engine::Camera> _camera;
    Engine::Inject<Brennic::RewardsSystemSettings> _rewardsSystemSettings;
    Engine::Inject<RewardAnimationSettings> _rewardAnimationSettings;
    Engine::Inject<RewardAnimationMarks> _rewardAnimationMarks;

    std::unique_ptr<Brennic::ObjectsPool<RewardElement>> _rewardElementPool;
    std::unique_ptr<Brennic::ObjectsPool<Engine::Image>> _imagePool;
    std::vector<Engine::Image*> _takenImages;  // kept, so that a flight's list reuses its memory
};

}  // namespace Gameplay
