/*
 * Fills one group of cards with tiles, row by row, and refreshes or removes them. AddCard makes
 * the tile first and then takes the last row or has a new one made, judging by the tile list and
 * the row list together, so Clear empties both at once. The tiles sit under the rows in the scene,
 * and destroying a row takes its tiles with it.
 */
#include "ui/cards/CardsGroup.h"

#include <fmt/format.h>

#include "data/content/CardsVisualizationSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"

namespace Gameplay {

void CardsGroup::DescribeFields(Engine::Fields<CardsGroup>& fields) {
    fields.Add("cardsCountInLine", &CardsGroup::_cardsCountInLine);
}

void CardsGroup::AddCard(CardType type) {
    // Zero would give each card a row of its own, and a negative number would turn huge in the
    // cast to size_t below.
    if (_cardsCountInLine < 1)
        throw Engine::InvalidOperationError(
            fmt::format("The card group \"{}\" holds {} cards a row", GetObject().GetName(), _cardsCountInLine));
    const TemplateRef& tile = _cardsVisualizationSettings->GetCardTemplate(_cardsSettings->GetCardRareType(type));
    std::shared_ptr<const Engine::Template> source = tile.LoadNow();

    Engine::Ref<CardElement> element = _cardsFactory->Create({.Template = source, .Type = type, .Interactived = true});
    // Compares tiles with capacity: with three a row, two rows and five tiles give 5 >= 6, so the
    // next tile joins the last row; at six tiles, 6 >= 6 starts a third. An empty group gives 0 >=
    // 0, so GetLastLine is not asked before a row exists.
    bool lineIsFull = _cardElements.size() >= _contentLines.size() * static_cast<size_t>(_cardsCountInLine);
    Engine::SceneObject* line = nullptr;
    try {
        line = lineIsFull ? &AddLine() : &GetLastLine();
    } catch (...) {
        // The tile has no row yet, so Clear would not reach it; it goes here before the error
        // travels on.
        element->GetObject().Destroy();
        throw;
    }
    element->GetObject().SetParent(line);
    element->GetTransform().SetLocalScale(glm::vec3(1));
    _cardElements.push_back(element);
}

void CardsGroup::UpdateCard(CardType type) {
    for (const Engine::Ref<CardElement>& element : _cardElements) {
        if (element && element->GetType() == type) element->Init(type, true);
    }
}

void CardsGroup::Clear() {
    for (const Engine::Ref<Engine::SceneObject>& line : _contentLines) {
        if (!line) continue;
        // Out of the layout at once; gone at the end of the frame.
        line->SetActive(false);
        line->Destroy();
    }
    _contentLines.clear();
    _cardElements.clear();
}

Engine::SceneObject& CardsGroup::GetLastLine() {
    Engine::SceneObject* line = _contentLines.back().TryGet();
    if (!line)
        throw Engine::InvalidOperationError(
            fmt::format("A row of the card group \"{}\" went while the group was in use", GetObject().GetName()));
    return *line;
}

Engine::SceneObject& CardsGroup::AddLine() {
    const TemplateRef& row = _cardsVisualizationSettings->LayoutGroupTemplate;
    if (row.IsEmpty()) throw Engine::InvalidOperationError("CardsVisualizationSettings has no row template");
    Engine::SceneObject& line = Engine::Instantiate(*row.LoadNow(), &GetObject());
    line.GetTransform().SetLocalScale(glm::vec3(1));
    _contentLines.emplace_back(&line);
    return line;
}

}  // namespace Gameplay
