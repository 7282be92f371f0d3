#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/enums/TutorialKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Rect.h"

// Plays the scripted tutorial. Each sequence of the settings names the global event that asks for it; when that event
// comes and the sequence may start (enabled, on its levels, not shown yet unless told to repeat), it becomes current
// and its steps are shown one after another. A step waits its delay (the screen takes no presses meanwhile, unless
// the step waits for the player to be idle), then shows its spotlight, hand, combat-zone frames and text, and ends
// when the player presses a tagged element, or anywhere for a step that says so. A sequence is recorded as shown the
// moment it starts; quitting half-way does not bring it back.
//   - One sequence at a time: a start asked for while another runs or starts is dropped.
//   - Everything a step starts (its delay, the wait for a press anywhere, the search for a unit to frame, the hand's
//     animation) ends with the step: one press advances at most one step, and nothing acts on a finished sequence.
//   - A step that points at something keeps its window and hand on it while it moves; when the target goes away
//     (collected, closed, destroyed) or never appears, the step ends, so a lesson never waits for what cannot come.
//   - The text panel is placed where the step asks, or at another anchor when it would cover the target.
//   - `UnloadLevel` (the exit opens) ends the running sequence at once.
// One per game scene; the container gets it as a given instance. Main thread only.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class Camera;
class Canvas;
class CutoutDimmer;
class Image;
class RectTransform;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class ImageOverlap;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {
class CameraScrollingSystem;
class Entity;
class GameStateController;
class LevelCell;
class LevelGrid;
class LevelGridLightningController;
class LevelProgress;
class Unit;
class UnitImprovementSettings;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class InteractiveTutorialSettings;
class InteractiveTutorialTextElement;
class SkipCooldownBlocker;
class TutorialsDataController;
struct InteractiveTutorialSequence;
struct InteractiveTutorialSequenceStep;

class InteractiveTutorialSystem final : public Engine::Component {
public:
    static constexpr float SCREEN_SIZE = 1920.0f;
    static constexpr float SCREEN_HALF_SIZE = 960.0f;
    // How long a step looks for a target that is not there before it gives up, in seconds of unscaled time.
    static constexpr float TargetGraceSeconds = 1.0f;

    static void DescribeFields(Engine::Fields<InteractiveTutorialSystem>& fields);

    // Once, on the first level load, before `LevelLoaded`: subscribes every sequence's start event. Nothing when
    // the tutorial is switched off.
    void Initialize();
    // Ends the running sequence at once.
    void UnloadLevel();
    // For a scene control: advances a step that waits for a press anywhere.
    void OnBlockScreenClick();

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] bool IsTutorialNow() const { return _currentSequence != nullptr; }
    [[nodiscard]] const InteractiveTutorialSequence* GetCurrentSequence() const { return _currentSequence; }
    // The shown step's index, -1 before the first.
    [[nodiscard]] int GetCurrentStepIndex() const { return _currentSequenceStep; }
    // Whether the step on screen has finished its delay.
    [[nodiscard]] bool IsStepShown() const { return _stepShown; }
    // The spotlight's window on screen in pixels; false while no window is open.
    [[nodiscard]] bool TryGetMaskWindow(Engine::Rect& window) const;
    // Where the hand's fingertip is on screen in pixels; false while it is hidden.
    [[nodiscard]] bool TryGetHandPoint(glm::vec2& point) const;
    // The text panel on screen in pixels, as it stands once it has popped in; false while no text shows.
    [[nodiscard]] bool TryGetTextPanel(Engine::Rect& panel) const;

    // The presentation of a step.
    void ResetMask();
    void CheckForInvertMask(const InteractiveTutorialSequenceStep& step);
    void CheckForSecondInvertMask(const InteractiveTutorialSequenceStep& step);
    void BlockWholeScreenExceptMaskWindow();
    void DisableAllBlockWindows();
    void CheckForTextShowing(const InteractiveTutorialSequenceStep* step);

    // Element lookups: null or empty when nothing active carries the id.
    [[nodiscard]] Engine::RectTransform* GetElementRectTransform(std::string_view id) const;
    [[nodiscard]] std::vector<LevelCell*> GetElements(std::string_view id) const;
    [[nodiscard]] Engine::SceneObject* GetGameElementTransform(std::string_view id) const;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class TargetKind { None, Canvas, Game, GameCanvas };
    // What a window follows.
    struct MaskTarget {
        TargetKind kind = TargetKind::None;
        std::string id;                           // looked for again when the element goes or has not come yet
        Engine::Ref<Engine::RectTransform> rect;  // Canvas, GameCanvas
        Engine::Ref<Engine::SceneObject> object;  // Game
        float scaleBias = 1;
        glm::vec2 offset{0, 0};
    };

    void SetCurrentSequence(const InteractiveTutorialSequence* sequence);
    void CheckInteractiveTutorialForEnabling(size_t index);
    void EnableInteractiveTutorial(size_t index);
    Engine::Task<> StartTask(size_t index, uint64_t levelVersion);
    void GotoNextSequenceStep();
    Engine::Task<> GoToNextSequenceStepTask(size_t stepIndex, Engine::CancellationToken token);
    void ShowStep(const InteractiveTutorialSequenceStep& step, Engine::CancellationToken token);
    Engine::Task<> CheckForClickAnywhere(Engine::CancellationToken token);
    void OnElementClick();
    void FinishTutorial();
    // Ends what the current step started.
    void EndStepWork();

    void SetMask(MaskTarget target, const std::string& sprite, bool sliced, bool drawHand, bool pulse,
                 bool waitForTarget);
    void SetSecondMask(MaskTarget target, const std::string& sprite, bool sliced);
    void ShowHand(bool pulse);
    // Finds the target's element again when its reference went; false when there is none.
    bool Refind(MaskTarget& target) const;
    void SetMaskWholeScreen();
    [[nodiscard]] bool TryGetTargetScreenRect(const MaskTarget& target, Engine::Rect& rect) const;
    void PlaceWindow(Engine::RectTransform& window, const Engine::Rect& screenRect);
    void FollowTargets();
    void PlaceTextPanel();
    // A target on the field that lies behind the interface's bars or off the screen is glided into view.
    void BringTargetIntoView();
    [[nodiscard]] const std::string& GetMaskSprite(int type) const;
    [[nodiscard]] float GetCanvasScale() const;
    void SetHandPoint(glm::vec2 screenPoint);
    void SetHandAlpha(float alpha);
    void SetHandScale(float scale);

    Engine::Task<> HandMovingTask(MaskTarget from, MaskTarget to, bool squeeze, Engine::CancellationToken token);
    Engine::Task<> ScallingHand(Engine::CancellationToken token);
    Engine::Task<> LevelCellLightning(std::string id, bool onlyFirstTierCells, bool showCellSupport,
                                      Engine::CancellationToken token);
    enum class HandProperty { Point, Alpha, Scale };
    // Moves one of the hand's properties over `seconds` of game time, a step each frame.
    Engine::Task<> Animate(HandProperty property, glm::vec2 from, glm::vec2 to, float seconds,
                           Engine::CancellationToken token);

    void Log(std::string_view message) const;

    Engine::Inject<InteractiveTutorialSettings> _settings;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<TutorialsDataController> _dataController;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<Utilities::ImageOverlap> _imageOverlap;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<LevelGridLightningController> _levelGridLightningController;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<UnitImprovementSettings> _unitImprovementSettings;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;

    // Scene references.
    Engine::Ref<Engine::SceneObject> _invertMask;
    Engine::Ref<Engine::CutoutDimmer> _invertMaskDimmer;
    Engine::Ref<Engine::RectTransform> _invertMaskWindow;
    Engine::Ref<Engine::Image> _invertMaskWindowImage;
    Engine::Ref<Engine::RectTransform> _secondInvertMaskWindow;
    Engine::Ref<Engine::Image> _secondInvertMaskWindowImage;
    Engine::Ref<Engine::SceneObject> _blockingWindows;
    Engine::Ref<Engine::RectTransform> _blockLeft;
    Engine::Ref<Engine::RectTransform> _blockRight;
    Engine::Ref<Engine::RectTransform> _blockUp;
    Engine::Ref<Engine::RectTransform> _blockDown;
    Engine::Ref<Engine::RectTransform> _tutorPanel;
    Engine::Ref<Engine::RectTransform> _textPositionUp;
    Engine::Ref<Engine::RectTransform> _textPositionCenter;
    Engine::Ref<Engine::RectTransform> _textPositionBottom;
    Engine::Ref<InteractiveTutorialTextElement> _tutorialTextObject;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::SceneObject> _helpHand;
    Engine::Ref<Engine::Image> _helpHandImage;
    Engine::Ref<SkipCooldownBlocker> _skipCooldownBlocker;

    // Run-time state.
    Engine::Ref<Engine::Camera> _camera;
    const InteractiveTutorialSequence* _currentSequence = nullptr;
    int _currentSequenceStep = 0;
    bool _initialized = false;
    bool _sequenceStepCalled = false;
    bool _waitingActions = false;
    bool _callInterrupted = false;
    bool _stepShown = false;
    bool _levelCellLightning = false;
    uint64_t _levelVersion = 0;
    Engine::CancellationSource _stepCts;          // what the current step started
    Engine::CancellationSource _presentationCts;  // the hand and the combat-zone frames now on screen

    MaskTarget _maskTarget;
    MaskTarget _secondMaskTarget;
    bool _maskShown = false;
    bool _secondMaskShown = false;
    bool _handShown = false;
    bool _handFollowsMask = false;
    bool _stepWaitsForTarget = false;  // a step that points at something ends when it is gone
    float _targetMissingSeconds = 0;
    TutorTextPositionType _textPosition{};
    bool _textShown = false;
    std::vector<LevelCell*> _cells;  // scratch
};

}  // namespace Gameplay::Tutorial
