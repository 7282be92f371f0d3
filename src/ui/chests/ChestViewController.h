#pragma once

#include <deque>
#include <vector>

#include "data/chests/ChestData.h"
#include "data/content/TemplateRef.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/views/UiWindowListener.h"

// The chest view ("Chest"), shown for every chest the player is granted. It sits on the view's object and listens to
// the chest controller from the moment the object is created:
//   - A granted chest sets `GivingChestInProcess`, lays out the closed chest (its description, its picture, "Tap to
//     open") and its content hidden below: the Pills first, then each card drawn with its copies, three to a row;
//     then it raises `GivingChest`, on which the navigation shows the view.
//   - The first tap opens it: the texts fade while the chest moves and shrinks to its place above the content, then
//     the reward summary and the content fade in; after 0.6 s of game time the view takes the next tap. Taps while
//     it opens do nothing.
//   - The second tap raises `CloseGivingChestView`, on which the navigation hides the view.
// A chest granted while another is on screen waits its turn and is shown once the one before has gone; the flag
// clears when the last has gone. A chest that cannot be laid out (a card or chest without its settings row) is
// logged and skipped, so that nothing waits for it; its rewards were paid when it was granted.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
template <class T>
class Fields;
template <class TProduct, class TParams>
class Factory;
}  // namespace Engine

namespace Gameplay {

class CardElement;
class CardsSettings;
class CardsVisualizationSettings;
class ChestController;
class ChestElement;
class ContainerVisualizationSettings;
struct CardParams;

class ChestViewController final : public Engine::Component, public Engine::UiWindowListener {
public:
    static constexpr int ElementsInLine = 3;
    static constexpr float FadeDuration = 0.3f;
    static constexpr float ContentScaleDuration = 0.15f;
    static constexpr float ContentStartScale = 1.25f;
    static constexpr float OpeningDuration = 2 * FadeDuration;

    static void DescribeFields(Engine::Fields<ChestViewController>& fields);

    // Bound to the view's button.
    void OnClick();

    // 0 while the chest is closed, 1 once its content shows.
    [[nodiscard]] int GetCurrentStep() const { return _currentStep; }
    [[nodiscard]] bool IsLocked() const { return _lock; }
    // The chests granted while another was on screen, the next first.
    [[nodiscard]] size_t GetWaitingCount() const { return _waiting.size(); }
    // The rows of the chest shown now.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& GetContentLines() const { return _contentLines; }

    void OnWindowHidden(Engine::UiWindow& window) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnChestRewarded(const ChestData& chest);
    // Shows the first waiting chest, skipping those that cannot be laid out; clears the flag when none is left.
    void ShowNextChest();
    void Present(const ChestData& chest);
    void ResetView(const ChestData& chest);
    void BuildContent(const ChestData& chest);
    void DestroyContent();
    [[nodiscard]] Engine::SceneObject& AddLine();
    // A new cell at the end of the content, in a new row when the last is full.
    [[nodiscard]] ChestElement& AddElement(int& inLine);
    void Open();
    Engine::Task<> FinishOpening();
    Engine::Task<> ShowNextChestNextFrame();
    void CheckReferences() const;

    Engine::Inject<ChestController> _chestController;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Engine::Factory<CardElement, CardParams>> _cardFactory;
    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsVisualizationSettings> _cardsVisualizationSettings;
    Engine::Inject<ContainerVisualizationSettings> _containerVisualizationSettings;

    TemplateRef _contentLineTemplate;
    TemplateRef _chestElementTemplate;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _chestTypeText;
    Engine::Ref<Engine::Text> _rewardSummaryText;
    Engine::Ref<Engine::Text> _tapToOpenText;
    Engine::Ref<Engine::Image> _chestImage;
    Engine::Ref<Engine::CanvasGroup> _contentCanvasGroup;
    Engine::Ref<Engine::SceneObject> _imageStartValues;
    Engine::Ref<Engine::SceneObject> _imageFinishValues;

    int _currentStep = 0;
    bool _lock = false;
    bool _presenting = false;  // a chest is on screen, or on its way there or away
    bool _closing = false;     // the view was asked to go
    std::deque<ChestData> _waiting;
    std::vector<Engine::Ref<Engine::SceneObject>> _contentLines;
};

}  // namespace Gameplay
