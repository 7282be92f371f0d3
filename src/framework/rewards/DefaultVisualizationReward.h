#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/rewards/IRewardVisualization.h"
#include "framework/rewards/RewardType.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

// A plain reward picture: the sprite of the reward's kind (from RewardsSystemSettings) appears as a UI image named
// "Reward" under `parent`, at `startPosition` in the world and at `scale`, fades in over 0.2 s while it rises by its
// own height over `duration`, then fades out over 0.2 s. `duration` + 0.4 s of game time after it began, the picture
// is hidden and the task ends; the picture is destroyed 0.1 s later. Made with std::make_shared, a running
// animation keeps it alive.
namespace Brennic {

class DefaultVisualizationReward final : public Engine::Object, public IRewardVisualization {
public:
    static constexpr std::string_view DEFAULT_IMAGE_NAME = "Reward";
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float DESTROY_DELAY = 0.1f;

    // Throws `InvalidOperationError` when Settings/RewardsSystemSettings is missing.
    DefaultVisualizationReward(RewardType rewardType, Engine::SceneObject& parent, float duration,
                               glm::vec3 startPosition = glm::vec3(0), float scale = 1);

    [[nodiscard]] Engine::Task<> Invoke() override;

private:
    void CreatePicture();
    static Engine::Task<> DestroyLater(Engine::Ref<Engine::SceneObject> picture, float delay);

    std::string _sprite;
    Engine::Ref<Engine::SceneObject> _parent;
    float _duration;
    glm::vec3 _startPosition;
    float _scale;
    Engine::Ref<Engine::SceneObject> _picture;
    Engine::Ref<Engine::Image> _image;
    glm::vec2 _defaultSizeDelta{100, 100};
    glm::vec4 _defaultColor{1, 1, 1, 0};
};

}  // namespace Brennic
