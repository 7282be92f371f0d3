/*
 * Presents granted chests one at a time and takes each through a tap to open and a tap to close.
 * OnChestRewarded queues the chest and, when nothing is being presented, ShowNextChest takes the
 * front one, resets the view, builds its cells and raises GivingChest. OnClick then plays the
 * opening or raises CloseGivingChestView, and OnWindowHidden leads on to the next chest a frame
 * later. _presenting stays true until the queue runs dry, while _lock and _closing hold off taps
 * during the opening and the closing.
 */
#include "ui/chests/ChestViewController.h"

#include <exception>

#include <fmt/format.h>

#include "data/chests/ChestController.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/content/ContainerVisualizationSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/chests/ChestElement.h"

namespace Gameplay {

namespace {

// The outline fades with the letters, or a faded text would leave its outline behind.
void SetAlpha(Engine::Text& text, float alpha) {
    glm::vec4 colour = text.GetColour();
    colour.a = alpha;
    text.SetColour(colour);
    glm::vec4 outline = text.GetOutlineColour();
    outline.a = alpha;
    text.SetOutlineColour(outline);
}

Engine::TweenHandle FadeText(Engine::Text& text, float to, float duration) {
    // The text is also the tween's target, so killing the tweens of the text in ResetView stops
    // the fade. The starting alpha is read from the letters, and the outline follows through
    // SetAlpha.
    Engine::Text* target = &text;
    return Engine::Tweens::Fade(
        target, [target] { return target->GetColour().a; }, [target](float alpha) { SetAlpha(*target, alpha); }, to,
        duration);
}

}  // namespace

// CheckReferences reports unset references by these same names; the two templates are checked
// where they are used.
void ChestViewController::DescribeFields(Engine::Fields<ChestViewController>& fields) {
    fields.Add("contentLineTemplate", &ChestViewController::_contentLineTemplate);
    fields.Add("chestElementTemplate", &ChestViewController::_chestElementTemplate);
    fields.Add("button", &ChestViewController::_button);
    fields.Add("chestTypeText", &ChestViewController::_chestTypeText);
    fields.Add("rewardSummaryText", &ChestViewController::_rewardSummaryText);
    fields.Add("tapToOpenText", &ChestViewController::_tapToOpenText);
    fields.Add("chestImage", &ChestViewController::_chestImage);
    fields.Add("contentCanvasGroup", &ChestViewController::_contentCanvasGroup);
    fields.Add("imageStartValues", &ChestViewController::_imageStartValues);
    fields.Add("imageFinishValues", &ChestViewController::_imageFinishValues);
}

void ChestViewController::OnCreated() {
    _chestController->OnChestRewarded.Subscribe(this, &ChestViewController::OnChestRewarded);
    // The button may be unset at this point; CheckReferences reports it once a chest is to be
    // shown.
    if (Engine::Button* button = _button.TryGet()) button->OnClick.Subscribe(this, &ChestViewController::OnClick);
}

void ChestViewController::OnDestroyed() {
    _chestController->OnChestRewarded.Unsubscribe(this, &ChestViewController::OnChestRewarded);
    // Nothing is left on screen to wait for.
    if (_presenting) _chestController->SetGivingChestInProcess(false);
}

void ChestViewController::OnClick() {
    // Taps are dropped while no chest is presented, during the opening and after the close
    // request.
    if (!_presenting || _lock || _closing) return;
    if (_currentStep == 0) {
        Open();
        return;
    }
    // The button stays off until ResetView prepares the next chest.
    _button->SetInteractable(false);
    // Set before the event is raised, because OnWindowHidden ignores a hide without it: if the
    // view hid within the Invoke call, the queue would not move on.
    _closing = true;
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::CloseGivingChestView);
}

void ChestViewController::OnWindowHidden(Engine::UiWindow&) {
    // A hide that did not follow the closing tap does not advance the queue.
    if (!_closing) return;
    _closing = false;
    (void)ShowNextChestNextFrame();
}

void ChestViewController::OnChestRewarded(const ChestData& chest) {
    _chestController->SetGivingChestInProcess(true);
    // Queued even when the view is free, so the first chest and later ones take the same path.
    // With three granted in a row, the first is shown and two stay in _waiting.
    _waiting.push_back(chest);
    if (_presenting) return;
    _presenting = true;
    ShowNextChest();
}

void ChestViewController::ShowNextChest() {
    while (!_waiting.empty()) {
        ChestData chest = std::move(_waiting.front());
        // Taken off the queue before Present, so a chest that fails is not tried again and the
        // loop moves to the one behind it.
        _waiting.pop_front();
        try {
            Present(chest);
            return;
        } catch (const std::exception& error) {
            // Rows built before the failure would otherwise stay in the view when no further chest
            // replaces them.
            DestroyContent();
            Brennic::DebugSystem::LogError(fmt::format("[ChestView] - The chest {} cannot be shown: {}",
                                                       Brennic::DescribeMember(chest.GetType()), error.what()));
        }
    }
    // Reached when the queue is empty, whether the last chest was closed by a tap or skipped.
    _presenting = false;
    _chestController->SetGivingChestInProcess(false);
}

Engine::Task<> ChestViewController::ShowNextChestNextFrame() {
    // The view has just reported itself hidden: the next chest shows it again from a frame of its own.
    co_await Engine::NextFrame();
    // The component may have been destroyed during the wait, and its members must not be used
    // then.
    if (IsDestroyed()) co_return;
    ShowNextChest();
}

void ChestViewController::Present(const ChestData& chest) {
    // Comes first, as ResetView and BuildContent use these references without testing them.
    // GivingChest is raised last, so a chest that fails on the way is not announced.
    CheckReferences();
    ResetView(chest);
    BuildContent(chest);
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::GivingChest);
}

void ChestViewController::ResetView(const ChestData& chest) {
    // Whatever the last chest left moving stops where it is, and everything is set anew.
    Engine::Tweens::Kill(*this);
    Engine::SceneObject& image = _chestImage->GetObject();
    Engine::SceneObject& content = _contentCanvasGroup->GetObject();
    // Killed apart from this component's sequence, because the moves and scales target scene
    // objects and the fades target the texts and the canvas group.
    Engine::Tweens::Kill(image);
    Engine::Tweens::Kill(content);
    Engine::Tweens::Kill(*_chestTypeText);
    Engine::Tweens::Kill(*_tapToOpenText);
    Engine::Tweens::Kill(*_rewardSummaryText);
    Engine::Tweens::Kill(*_contentCanvasGroup);

    _currentStep = 0;
    _lock = false;
    _button->SetInteractable(true);
    _chestTypeText->SetText(_containerVisualizationSettings->GetDescription(chest.GetType()));
    SetAlpha(*_chestTypeText, 1);
    SetAlpha(*_rewardSummaryText, 0);
    SetAlpha(*_tapToOpenText, 1);
    _chestImage->SetSprite(_containerVisualizationSettings->GetSpriteForGiving(chest.GetType()));
    image.GetTransform().SetLocalPosition(_imageStartValues->GetTransform().GetLocalPosition());
    image.GetTransform().SetLocalScale(_imageStartValues->GetTransform().GetLocalScale());
    _contentCanvasGroup->SetAlpha(0);
    // The content starts at 1.25 of its full size and shrinks to 1 while it fades in.
    content.GetTransform().SetLocalScale(glm::vec3(ContentStartScale));
}

void ChestViewController::BuildContent(const ChestData& chest) {
    DestroyContent();
    // Counts the cells in the last row. With the Pills and four cards, the Pills and two cards
    // bring it to 3, the third card starts a new row and makes it 1, and the fourth makes it 2.
    int inLine = 0;
    AddElement(inLine).ShowUpgradeCurrency(chest.GetUpgradeCurrencyCount());
    for (const auto& [type, count] : chest.GetCards()) {
        const TemplateRef& tile = _cardsVisualizationSettings->GetCardTemplate(_cardsSettings->GetCardRareType(type));
        Engine::Ref<CardElement> card =
            _cardFactory->Create({.Template = tile.LoadNow(), .Type = type, .Interactived = false});
        try {
            AddElement(inLine).ShowCard(*card, count);
        } catch (...) {
            // The card is made before its cell and enters it in ShowCard. If the cell cannot be
            // made or refuses the card, the card lies outside the rows that DestroyContent
            // removes, so it is destroyed here.
            card->GetObject().Destroy();
            throw;
        }
    }
}

void ChestViewController::DestroyContent() {
    for (const Engine::Ref<Engine::SceneObject>& line : _contentLines) {
        if (!line) continue;
        // Out of the layout at once; gone at the end of the frame.
        line->SetActive(false);
        line->Destroy();
    }
    _contentLines.clear();
}

Engine::SceneObject& ChestViewController::AddLine() {
    if (_contentLineTemplate.IsEmpty())
        throw Engine::InvalidOperationError("The chest view has no contentLineTemplate set");
    Engine::SceneObject& line = Engine::Instantiate(*_contentLineTemplate.LoadNow(), &_contentCanvasGroup->GetObject());
    line.GetTransform().SetLocalScale(glm::vec3(1));
    // Recorded at once, so DestroyContent removes the row even when the cell meant for it fails.
    _contentLines.emplace_back(&line);
    return line;
}

ChestElement& ChestViewController::AddElement(int& inLine) {
    if (_chestElementTemplate.IsEmpty())
        throw Engine::InvalidOperationError("The chest view has no chestElementTemplate set");
    // A row is started only for an element that needs it, so that no empty row pushes the content aside.
    if (_contentLines.empty() || inLine == ElementsInLine) {
        (void)AddLine();
        inLine = 0;
    }
    Engine::SceneObject& cell = Engine::Instantiate(*_chestElementTemplate.LoadNow(), _contentLines.back().TryGet());
    cell.GetTransform().SetLocalScale(glm::vec3(1));
    ++inLine;
    auto* element = cell.GetComponent<ChestElement>();
    if (!element) {
        cell.Destroy();
        throw Engine::InvalidOperationError(
            fmt::format("The chest cell {} has no ChestElement on its root", _chestElementTemplate.GetPath()));
    }
    return *element;
}

void ChestViewController::Open() {
    // Holds off taps until FinishOpening clears it.
    _lock = true;
    Engine::SceneObject& image = _chestImage->GetObject();
    Engine::SceneObject& content = _contentCanvasGroup->GetObject();
    Engine::CanvasGroup* group = _contentCanvasGroup.TryGet();
    // Append starts a step after the one before it, and Join runs alongside the step last
    // appended. The first step takes 0.3 s; the second starts there, its scale ends at 0.45 s and
    // its fades at 0.6 s.
    Engine::Tweens::CreateSequence(this)
        .Append(FadeText(*_chestTypeText, 0, FadeDuration))
        .Join(FadeText(*_tapToOpenText, 0, FadeDuration))
        .Join(Engine::Tweens::MoveLocal(image, _imageFinishValues->GetTransform().GetLocalPosition(), FadeDuration))
        .Join(Engine::Tweens::Scale(image, _imageFinishValues->GetTransform().GetLocalScale(), FadeDuration))
        .Append(FadeText(*_rewardSummaryText, 1, FadeDuration))
        .Join(Engine::Tweens::Fade(
            group, [group] { return group->GetAlpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1,
            FadeDuration))
        .Join(Engine::Tweens::Scale(content, glm::vec3(1), ContentScaleDuration));
    (void)FinishOpening();
}

Engine::Task<> ChestViewController::FinishOpening() {
    // Runs on its own timer and does not watch the sequence. If the steps in Open grow longer,
    // OpeningDuration must grow with them, or the closing tap is taken before the content has
    // settled.
    co_await Engine::Delay(OpeningDuration);
    if (IsDestroyed()) co_return;
    _currentStep = 1;
    _lock = false;
}

void ChestViewController::CheckReferences() const {
    // Stops at the first unset reference, so the error names one field even when several are
    // unset.
    const char* missing = !_button               ? "button"
                          : !_chestTypeText      ? "chestTypeText"
                          : !_rewardSummaryText  ? "rewardSummaryText"
                          : !_tapToOpenText      ? "tapToOpenText"
                          : !_chestImage         ? "chestImage"
                          : !_contentCanvasGroup ? "contentCanvasGroup"
                          : !_imageStartValues   ? "imageStartValues"
                          : !_imageFinishValues  ? "imageFinishValues"
                                                 : nullptr;
    if (missing) throw Engine::InvalidOperationError(fmt::format("The chest view has no {} set", missing));
}

}  // namespace Gameplay
