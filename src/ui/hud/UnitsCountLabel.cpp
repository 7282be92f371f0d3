/*
 * Writes the unit count and the limit as one text and has the layout rebuilt after it. The
 * announcements of units and cards, the creation and the start all end in `Redraw`, which takes
 * the count from its caller but asks `UnitsController` for the limit each time.
 */
#include "ui/hud/UnitsCountLabel.h"

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Text.h"
#include "field/units/UnitsController.h"
#include "utilities/layout/ForceRebuildLayout.h"

namespace Gameplay {

void UnitsCountLabel::DescribeFields(Engine::Fields<UnitsCountLabel>& fields) {
    fields.Add("forceRebuildLayout", &UnitsCountLabel::_forceRebuildLayout);
}

void UnitsCountLabel::OnCreated() {
    // A layout named by the content wins; the lookup only fills an empty reference. It may stay
    // empty, in which case `Redraw` skips the rebuild.
    if (!_forceRebuildLayout) _forceRebuildLayout = GetObject().GetComponent<Utilities::ForceRebuildLayout>();
    _unitsController->OnCountChange.Subscribe(this, &UnitsCountLabel::OnCountChanged);
    _cardsController->OnCardsChanged.Subscribe(this, &UnitsCountLabel::OnCardsChanged);
    _subscribed = true;
    Redraw(_unitsController->GetUnitsCount());
}

void UnitsCountLabel::OnStarted() {
    Redraw(_unitsController->GetUnitsCount());
}

void UnitsCountLabel::OnDestroyed() {
    // `_subscribed` is set after both subscriptions, so a label that was never created
    // unsubscribes from neither.
    if (!_subscribed) return;
    _unitsController->OnCountChange.Unsubscribe(this, &UnitsCountLabel::OnCountChanged);
    _cardsController->OnCardsChanged.Unsubscribe(this, &UnitsCountLabel::OnCardsChanged);
}

void UnitsCountLabel::OnCountChanged(int count) {
    Redraw(count);
}

void UnitsCountLabel::OnCardsChanged() {
    (void)RedrawAfterCardsChange();
}

Engine::Task<> UnitsCountLabel::RedrawAfterCardsChange() {
    co_await Engine::Delay(CardsChangeDelay);
    if (IsDestroyed()) co_return;
    // The count is read after the wait, as units may have come or gone in the meantime.
    Redraw(_unitsController->GetUnitsCount());
}

void UnitsCountLabel::Redraw(int count) {
    GetText().SetText(fmt::format("{}/{}", count, _unitsController->GetMaximumUnitsCount()));
    // The rebuild has to follow the new text, or the row would be measured with the old one.
    if (Utilities::ForceRebuildLayout* layout = _forceRebuildLayout.TryGet()) layout->ManualRebuild();
}

Engine::Text& UnitsCountLabel::GetText() {
    if (!_text) _text = GetObject().GetComponent<Engine::Text>();
    if (!_text)
        throw Engine::InvalidOperationError(
            fmt::format("The units label on \"{}\" has no Text to show the units on", GetObject().GetName()));
    return *_text;
}

}  // namespace Gameplay
