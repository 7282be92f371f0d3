/*
 * Runs tutorial sequences as a state machine driven by global events, presses and coroutine waits.
 * A start event is checked against the settings and the saved record, waits one frame and then
 * makes its sequence current. From there `GotoNextSequenceStep` ends the old step and either
 * starts the next one or finishes after the last. `_currentSequence`, `_sequenceStepCalled` and
 * `_stepShown` decide which requests and presses count, while `_stepCts` ties waits to the step
 * that began them. Nothing can start before `Initialize` has subscribed the start events.
 */
#include "tutorial/InteractiveTutorialSystem.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutDimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/views/ViewManager.h"
#include "framework/core/DebugSystem.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/elements/InteractiveTutorialTextElement.h"
#include "tutorial/elements/SkipCooldownBlocker.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"
#include "utilities/overlay/ImageOverlap.h"

namespace Gameplay::Tutorial {

namespace {
constexpr std::string_view LogPrefix = "[InteractiveTutorialSystem] - ";
}  // namespace

// The strings are the names scene content uses for these references, so a member can be renamed
// freely but its string has to keep matching the content.
void InteractiveTutorialSystem::DescribeFields(Engine::Fields<InteractiveTutorialSystem>& fields) {
    using S = InteractiveTutorialSystem;
    fields.Add("invertMask", &S::_invertMask);
    fields.Add("invertMaskDimmer", &S::_invertMaskDimmer);
    fields.Add("invertMaskWindow", &S::_invertMaskWindow);
    fields.Add("invertMaskWindowImage", &S::_invertMaskWindowImage);
    fields.Add("secondInvertMaskWindow", &S::_secondInvertMaskWindow);
    fields.Add("secondInvertMaskWindowImage", &S::_secondInvertMaskWindowImage);
    fields.Add("blockingWindows", &S::_blockingWindows);
    fields.Add("blockLeft", &S::_blockLeft);
    fields.Add("blockRight", &S::_blockRight);
    fields.Add("blockUp", &S::_blockUp);
    fields.Add("blockDown", &S::_blockDown);
    fields.Add("tutorPanel", &S::_tutorPanel);
    fields.Add("textPositionUp", &S::_textPositionUp);
    fields.Add("textPositionCenter", &S::_textPositionCenter);
    fields.Add("textPositionBottom", &S::_textPositionBottom);
    fields.Add("tutorialTextObject", &S::_tutorialTextObject);
    fields.Add("canvas", &S::_canvas);
    fields.Add("helpHand", &S::_helpHand);
    fields.Add("helpHandImage", &S::_helpHandImage);
    fields.Add("skipCooldownBlocker", &S::_skipCooldownBlocker);
}

void InteractiveTutorialSystem::Initialize() {
    // A second call would subscribe everything twice. With the tutorial switched off
    // `_initialized` stays false, so `OnDestroyed` has nothing to unsubscribe.
    if (_initialized || !_settings->isActive) return;
    const auto& sequences = _settings->sequences;
    for (size_t index = 0; index < sequences.size(); ++index) {
        // A sequence without an event is never asked for; the start check would refuse it anyway.
        if (sequences[index].startEvent == Brennic::GlobalEventType::None) continue;
        // The sequence's address is the subscription key, and `OnDestroyed` unsubscribes with the
        // same address. The settings list must therefore not be reallocated while this component
        // lives; `_currentSequence` points into it as well.
        _globalEventsSystem->Subscribe(sequences[index].startEvent, &sequences[index],
                                       [this, index] { CheckInteractiveTutorialForEnabling(index); });
    }
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::OnClickInteractiveToturialButton, this,
                                   &InteractiveTutorialSystem::OnElementClick);
    _camera = Engine::Camera::GetMain();
    _initialized = true;
}

void InteractiveTutorialSystem::UnloadLevel() {
    // Drops a start still waiting its frame in `StartTask`. `FinishTutorial` cannot stop that one,
    // because no sequence is current yet.
    ++_levelVersion;
    FinishTutorial();
}

void InteractiveTutorialSystem::OnBlockScreenClick() {
    Log("OnBlockScreenClick");
    if (!_currentSequence || !_stepShown) return;
    const auto& steps = _currentSequence->sequenceSteps;
    if (_currentSequenceStep < 0 || _currentSequenceStep >= static_cast<int>(steps.size())) return;
    if (steps[_currentSequenceStep].tutorialNextStepCriteria == TutorialNextStepCriteria::ClickAnywhere)
        GotoNextSequenceStep();
}

void InteractiveTutorialSystem::SetCurrentSequence(const InteractiveTutorialSequence* sequence) {
    _currentSequence = sequence;
    // Raised after the pointer is set, so a listener that asks `IsTutorialNow` already gets the
    // new answer.
    _globalEventsSystem->Invoke(sequence ? Brennic::GlobalEventType::InteractiveTutorialStart
                                         : Brennic::GlobalEventType::InteractiveTutorialFinish);
}

void InteractiveTutorialSystem::CheckInteractiveTutorialForEnabling(size_t index) {
    const InteractiveTutorialSequence& sequence = _settings->sequences[index];
    Log("CheckInteractiveTutorialForEnabling - " + sequence.name);
    int level = _levelProgress->GetCurrentLevelIndex();
    // A sequence already shown is offered again only if it repeats and its id is not in the repeat
    // list: shown, repeating and unlisted gives false || (true && true), so it is offered.
    bool offered = _settings->ignoreOneTime || !_dataController->CheckShownTutorial(sequence.id) ||
                   (sequence.repeatImpressions && !_dataController->CheckRepeatTutorial(sequence.id));
    // An `exactLevelIndex` of -1 sets no exact level. With `levelIndexOpened` 3, -1 allows level 3
    // and up, 5 allows level 5 alone, and 2 allows none, since both level tests must hold.
    bool eligible = sequence.enabled && sequence.startEvent != Brennic::GlobalEventType::None &&
                    level >= sequence.levelIndexOpened &&
                    (sequence.exactLevelIndex == -1 || sequence.exactLevelIndex == level) && offered;
    if (eligible)
        EnableInteractiveTutorial(index);
    else
        Log("Skip Tutorial - " + sequence.name);
}

void InteractiveTutorialSystem::EnableInteractiveTutorial(size_t index) {
    // `_sequenceStepCalled` covers the frame between the request and `StartTask` making the
    // sequence current, when `_currentSequence` is still null.
    if (_currentSequence || _sequenceStepCalled) return;
    // Switched off before the wait, so each way out has to switch it on again: the dropped start
    // in `StartTask`, or `FinishTutorial`.
    Engine::ViewManager::Get().SetBackButtonEnabled(false);
    _sequenceStepCalled = true;
    static_cast<void>(StartTask(index, _levelVersion));
}

Engine::Task<> InteractiveTutorialSystem::StartTask(size_t index, uint64_t levelVersion) {
    co_await Engine::NextFrame();
    // The level went meanwhile: what asked for the sequence is gone with it.
    if (levelVersion != _levelVersion || _currentSequence) {
        _sequenceStepCalled = false;
        // If another sequence is current, the back button must stay off for it.
        if (!_currentSequence) Engine::ViewManager::Get().SetBackButtonEnabled(true);
        co_return;
    }
    const InteractiveTutorialSequence& sequence = _settings->sequences[index];
    Log("EnableInteractiveTutorial - " + sequence.name);
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::TutorialStart);
    SetCurrentSequence(&sequence);
    // Recorded before the first step, so that a sequence without steps, which finishes at once, counts as shown.
    if (!sequence.id.empty()) _dataController->AddShownTutorial(sequence.id);
    // `GotoNextSequenceStep` increments before it reads, so -1 leads to step 0. With two steps the
    // index goes -1, 0, 1, 2, and 2 equals the size, which finishes the sequence.
    _currentSequenceStep = -1;
    GotoNextSequenceStep();
}

void InteractiveTutorialSystem::GotoNextSequenceStep() {
    // Must come before the next step takes its token, because this call cancels the current source
    // and replaces it.
    EndStepWork();
    if (!_currentSequence) return;
    ++_currentSequenceStep;
    if (_currentSequenceStep < static_cast<int>(_currentSequence->sequenceSteps.size())) {
        static_cast<void>(GoToNextSequenceStepTask(static_cast<size_t>(_currentSequenceStep), _stepCts.GetToken()));
        return;
    }
    _sequenceStepCalled = false;
    FinishTutorial();
}

void InteractiveTutorialSystem::EndStepWork() {
    _stepCts.Cancel();
    // A cancelled source stays cancelled, so the next step needs a new one or its delay would end
    // at once.
    _stepCts = Engine::CancellationSource();
    _stepShown = false;
    _waitingActions = false;
    // A cancelled delay never reaches its own removal of the overlay, so it is removed here.
    _imageOverlap->DeleteImageOverlap();
}

Engine::Task<> InteractiveTutorialSystem::GoToNextSequenceStepTask(size_t stepIndex, Engine::CancellationToken token) {
    // Kept locally because `GotoNextSequenceStep` may finish the sequence and null
    // `_currentSequence` before the log line below reads the name.
    const InteractiveTutorialSequence* sequence = _currentSequence;
    const InteractiveTutorialSequenceStep& step = sequence->sequenceSteps[stepIndex];
    // The previous step's mask, blocking windows and text go before the delay, so they do not
    // linger through it.
    ResetMask();
    DisableAllBlockWindows();
    CheckForTextShowing(nullptr);

    bool whenInactive = step.enableWhenPlayerInactive;
    if (whenInactive)
        _waitingActions = true;
    else
        _imageOverlap->CreateImageOverlap();
    // A cancelled wait ends the task here; whoever ended the step has taken the overlay away.
    co_await Engine::Delay(step.delayBeforeStart, Engine::TimeKind::Unscaled, token);
    if (whenInactive)
        _waitingActions = false;
    else
        _imageOverlap->DeleteImageOverlap();
    // From here on, `_currentSequence` alone refuses other starts.
    _sequenceStepCalled = false;

    // The player pressed a tagged element during an idle wait, so this step is passed over without
    // being shown. The flag is cleared first, or the following step would be skipped too.
    if (_callInterrupted) {
        _callInterrupted = false;
        SetCurrentSequence(sequence);
        GotoNextSequenceStep();
        Log("Tutorial - " + sequence->name + ". The call was interrupted by a player action. Go to the next step.");
        co_return;
    }
    ShowStep(step, token);
}

void InteractiveTutorialSystem::ShowStep(const InteractiveTutorialSequenceStep& step, Engine::CancellationToken token) {
    _stepShown = true;
    CheckForInvertMask(step);
    BringTargetIntoView();
    if (step.useSecondMask) CheckForSecondInvertMask(step);
    switch (step.tutorialNextStepCriteria) {
        // The window stays open to presses, and the tagged element under it advances the step
        // through `OnElementClick`.
        case TutorialNextStepCriteria::ClickOnElement: BlockWholeScreenExceptMaskWindow(); break;
        case TutorialNextStepCriteria::ClickAnywhere: static_cast<void>(CheckForClickAnywhere(token)); break;
        default: DisableAllBlockWindows(); break;
    }
    CheckForTextShowing(&step);
    _skipCooldownBlocker->ShowBlockWindow();
    if (_currentSequence->needGamePause) _gameStateController->SetCurrentState(GameplayStateType::Tutorial);
    Log(fmt::format("Tutorial - {0}, Go to step {1}", _currentSequence->name, _currentSequenceStep));
}

Engine::Task<> InteractiveTutorialSystem::CheckForClickAnywhere(Engine::CancellationToken token) {
    while (IsEnabled()) {
        // Waiting before the first read keeps the press that brought this step up from also ending
        // it.
        co_await Engine::NextFrame(token);
        if (Engine::Input::Get().WasPressedThisFrame() && !_skipCooldownBlocker->IsActive()) {
            GotoNextSequenceStep();
            // The step's token is cancelled by now, and a following step that needs it starts its
            // own loop.
            co_return;
        }
    }
}

void InteractiveTutorialSystem::OnElementClick() {
    Log("OnElementClick");
    // The step is not advanced here: the flag is read when the delay ends, and
    // `GoToNextSequenceStepTask` then moves on.
    if (_waitingActions) {
        _callInterrupted = true;
        return;
    }
    // Only a step on screen is advanced: a press during a delay would skip a step unseen.
    if (_currentSequence && _stepShown) GotoNextSequenceStep();
}

void InteractiveTutorialSystem::FinishTutorial() {
    if (!_currentSequence) return;
    EndStepWork();
    // A press noted during a wait that was cut short must not skip the first step of a later
    // sequence.
    _callInterrupted = false;
    Engine::ViewManager::Get().SetBackButtonEnabled(true);
    ResetMask();
    // Only the lesson's own stop is lifted: a pause or a loading that came meanwhile stays.
    if ((_currentSequence->needGamePause || _levelCellLightning) &&
        _gameStateController->GetCurrentState() == GameplayStateType::Tutorial)
        _gameStateController->SetCurrentState(GameplayStateType::Process);
    _levelCellLightning = false;
    Log("Tutorial - " + _currentSequence->name + " - Finished!");
    _currentSequenceStep = 0;
    // Cleared before the finish event, so a listener may ask for another sequence at once. That
    // start waits a frame, so the clean-up below cannot touch what it shows.
    _sequenceStepCalled = false;
    SetCurrentSequence(nullptr);
    CheckForTextShowing(nullptr);
    DisableAllBlockWindows();
}

void InteractiveTutorialSystem::OnFrame() {
    FollowTargets();
}

void InteractiveTutorialSystem::OnDestroyed() {
    // Ends pending waits first, so none of them resumes on a destroyed component.
    _stepCts.Cancel();
    _presentationCts.Cancel();
    if (_initialized) {
        for (const auto& sequence : _settings->sequences) {
            if (sequence.startEvent != Brennic::GlobalEventType::None)
                _globalEventsSystem->Unsubscribe(sequence.startEvent, &sequence);
        }
    }
    ResetMask();
}

void InteractiveTutorialSystem::Log(std::string_view message) const {
    if (_settings->logging) Brennic::DebugSystem::Log(std::string(LogPrefix).append(message));
}

}  // namespace Gameplay::Tutorial
