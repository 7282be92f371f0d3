#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// A pooled label that rises over what went up a grade. It starts transparent; a show fades it in over the first
// tenth of the show time and holds it, then its moving part rises from the start waypoint to the finish one while it
// fades out. After show and rise (game time) the moving part is back at the start and the label hides, which frees it
// in its pool. A label that is hidden or shown again drops whatever its last show still had to animate.
//     {"type": "GradeAnimationElement", "_movableObject": "Movable", "_canvasGroup": ".", "_text": "Movable/Text",
//      "_startPosition": "Start", "_finishPositin": "Finish"}
namespace Engine {
class CanvasGroup;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class GradeAnimationElement final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<GradeAnimationElement>& fields);

    void SetText(std::string_view text);
    // Plays one show of `showDuration` and a rise of `movementDuration`, in seconds; ends when the label has hidden
    // (or at once when it was shown again meanwhile).
    [[nodiscard]] Engine::Task<> Invoke(float showDuration, float movementDuration);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void StopAnimation();
    void ReturnToStart();

    Engine::Ref<Engine::SceneObject> _movableObject;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::SceneObject> _startPosition;
    Engine::Ref<Engine::SceneObject> _finishPositin;
    uint64_t _shows = 0;  // counts the shows, so that a show taken over by a later one does not hide it
};

}  // namespace Gameplay
