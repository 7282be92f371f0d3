/*
 * Sorts the card catalogue into three groups when the window begins to show, then sizes the scroll
 * list and rewinds it. The window callbacks pass straight to OnShow and OnHide, which keep
 * _isShowing; while it is true, a request from the cards controller redraws a tile in place. The
 * groups and the count text must be set before OnShow, which raises an error otherwise, while the
 * scroll view and the layout helper may be left unset.
 */
#include "ui/cards/CardsView.h"

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/cards/CardsGroup.h"
#include "utilities/layout/ForceRebuildChildLayouts.h"

namespace Gameplay {

void CardsView::DescribeFields(Engine::Fields<CardsView>& fields) {
    fields.Add("forceRebuildChildLayouts", &CardsView::_forceRebuildChildLayouts);
    fields.Add("foundGroup", &CardsView::_foundGroup);
    fields.Add("notFoundGroup", &CardsView::_notFoundGroup);
    fields.Add("closedGroup", &CardsView::_closedGroup);
    fields.Add("foundCountText", &CardsView::_foundCountText);
    fields.Add("scrollRect", &CardsView::_scrollRect);
}

void CardsView::OnCreated() {
    // The callback holds a reference that it tests, so a call that comes after this component has
    // gone does nothing.
    Engine::Ref<CardsView> self(this);
    _cardsController->OnNeedUpgradeCardView = [self](CardType type) {
        if (self) self->OnNeedUpgradeCardView(type);
    };
}

void CardsView::OnDestroyed() {
    // A later collection screen sets its own.
    _cardsController->OnNeedUpgradeCardView = nullptr;
}

void CardsView::OnShow() {
    // All references are resolved before anything is cleared, so an unset one leaves the old tiles
    // as they were.
    CardsGroup& found = GetGroup(_foundGroup, "foundGroup");
    CardsGroup& notFound = GetGroup(_notFoundGroup, "notFoundGroup");
    CardsGroup& closed = GetGroup(_closedGroup, "closedGroup");
    if (!_foundCountText) throw Engine::InvalidOperationError("The card collection has no foundCountText set");

    found.Clear();
    notFound.Clear();
    closed.Clear();
    // Active while they are filled, so that their rows and tiles are made live.
    for (CardsGroup* group : {&found, &notFound, &closed}) group->GetObject().SetActive(true);

    const auto& catalogue = _cardsSettings->GetAllElements();
    int foundCount = 0;
    for (const auto& card : catalogue) {
        CardType type = card.cardType;
        // Being opened is tested first, so a card that is not open goes to the closed group even
        // when it is held, and does not add to the count.
        if (!_cardsController->CardIsOpened(type)) {
            closed.AddCard(type);
        } else if (_cardsController->CardIsFounded(type)) {
            found.AddCard(type);
            ++foundCount;
        } else {
            notFound.AddCard(type);
        }
    }
    // Settled before FitContent measures the list, so that empty groups are already out of the
    // layout.
    for (CardsGroup* group : {&found, &notFound, &closed}) group->GetObject().SetActive(group->GetCardsCount() > 0);

    // The total takes in closed cards too: 12 found in a catalogue of 40 reads "12/40", however
    // many of the rest are closed.
    _foundCountText->SetText(fmt::format("{0}/{1}", foundCount, catalogue.size()));
    FitContent();
    if (_forceRebuildChildLayouts) _forceRebuildChildLayouts->ManualRebuild();
    _isShowing = true;
}

void CardsView::OnHide() {
    _isShowing = false;
}

void CardsView::OnWindowShowing(Engine::UiWindow&) {
    OnShow();
}

void CardsView::OnWindowHidden(Engine::UiWindow&) {
    OnHide();
}

void CardsView::OnNeedUpgradeCardView(CardType type) {
    if (!_isShowing) return;
    // Picks the group by the same tests as OnShow. A tile is not moved between groups here: that
    // waits for the next OnShow, which builds the groups anew.
    const Engine::Ref<CardsGroup>& group = !_cardsController->CardIsOpened(type)   ? _closedGroup
                                           : _cardsController->CardIsFounded(type) ? _foundGroup
                                                                                   : _notFoundGroup;
    if (group) group->UpdateCard(type);
}

CardsGroup& CardsView::GetGroup(const Engine::Ref<CardsGroup>& group, const char* name) const {
    CardsGroup* found = group.TryGet();
    if (!found) throw Engine::InvalidOperationError(fmt::format("The card collection has no {} set", name));
    return *found;
}

void CardsView::FitContent() {
    Engine::ScrollRect* scroll = _scrollRect.TryGet();
    Engine::RectTransform* content = scroll ? scroll->GetContent() : nullptr;
    if (!content) return;
    // Laid out now, so that the groups answer the height of their new rows.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    float height = Engine::LayoutRebuilder::GetLayoutSizes(content->GetObject(), Engine::RectAxis::Vertical).preferred;
    content->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, height);
    // Leftover scroll speed would carry the list away from its top, which is position 1 on the
    // vertical axis.
    scroll->SetVelocity({0, 0});
    scroll->SetNormalizedPosition(Engine::RectAxis::Vertical, 1);
    // The first pass ran at the old height; this one lays the groups out within the new one.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

}  // namespace Gameplay
