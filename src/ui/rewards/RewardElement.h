#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// One flight of a gained amount on the overlay canvas: the count text and the icons it carries, taken from the icon
// pool for the flight. The count moves from its start waypoint to the centre one, then on to the finish one while it
// fades out; the icons scatter around the element within the half-ranges that `_imageOffset`'s local x and y give,
// then leave one per fixed step for their counter. Hiding the element ends the flight: its icons stop where they are
// and go back to their pool (still under the element until they are taken again), the count returns to its start,
// fully opaque, and the element is free in its own pool.
//     {"type": "RewardElement", "_countText": "Count", "_textStartPosition": "TextStart",
//      "_textCenterPosition": "TextCenter", "_textFinishPosition": "TextFinish", "_imageOffset": "ImageOffset"}
namespace Engine {
class Image;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class RewardElement final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<RewardElement>& fields);

    void SetText(std::string_view count);
    // Takes the icons over for this flight: each goes under the element at its centre, whatever it did before, and the
    // count is drawn above them all.
    void SetImages(std::span<Engine::Image* const> images);
    // Every icon of the flight shows `sprite` (a sprite path; empty shows none).
    void SetSprite(std::string_view sprite);

    // The count's way, in one sequence: to the centre over `movingDuration`, then to the finish over `hidingDuration`
    // while it fades out. Not awaited: the icons go on meanwhile.
    void MovementText(float movingDuration, float hidingDuration);
    // The icons scatter over `duration`; ends `duration` of game time later.
    [[nodiscard]] Engine::Task<> RandomizeImagePosition(float duration);
    // After `delay` of real time the icons leave for `finishPosition` (a world point), one per fixed step, each
    // taking `movingDuration`; ends `movingDuration - instanceDelay` of real time after the last has left.
    [[nodiscard]] Engine::Task<> MovementImages(glm::vec3 finishPosition, float delay, float movingDuration,
                                                float instanceDelay);

    // The icons of the flight in their order; none while the element is idle.
    [[nodiscard]] std::span<const Engine::Ref<Engine::Image>> GetImages() const { return _images; }

protected:
    void OnDeactivated() override;

private:
    [[nodiscard]] Engine::Text& GetCountText() const;
    void SetCountAlpha(float alpha);

    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::SceneObject> _textStartPosition;
    Engine::Ref<Engine::SceneObject> _textCenterPosition;
    Engine::Ref<Engine::SceneObject> _textFinishPosition;
    Engine::Ref<Engine::SceneObject> _imageOffset;
    std::vector<Engine::Ref<Engine::Image>> _images;
};

}  // namespace Gameplay
