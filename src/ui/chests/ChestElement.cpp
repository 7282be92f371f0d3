/*
 * Fills one chest cell with either the upgrade currency tile, which it makes from its own
 * template, or a card tile handed in by the caller. Both paths first ask GetCardParent for the
 * place to fill, so an unset one raises an error before anything is made or moved. The copies line
 * is switched off for currency and on for a card.
 */
#include "ui/chests/ChestElement.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/cards/CardElement.h"
#include "ui/chests/UpgradeCurrencyCard.h"

namespace Gameplay {

void ChestElement::DescribeFields(Engine::Fields<ChestElement>& fields) {
    fields.Add("upgradeCurrencyCardTemplate", &ChestElement::_upgradeCurrencyCardTemplate);
    fields.Add("cardParent", &ChestElement::_cardParent);
    fields.Add("countObject", &ChestElement::_countObject);
    fields.Add("countText", &ChestElement::_countText);
}

void ChestElement::ShowUpgradeCurrency(int count) {
    Engine::SceneObject& parent = GetCardParent();
    if (_upgradeCurrencyCardTemplate.IsEmpty())
        throw Engine::InvalidOperationError(
            fmt::format("The chest cell \"{}\" has no upgradeCurrencyCardTemplate set", GetObject().GetName()));
    Engine::SceneObject& tile = Engine::Instantiate(*_upgradeCurrencyCardTemplate.LoadNow(), &parent);
    tile.GetTransform().SetLocalScale(glm::vec3(1));
    auto* card = tile.GetComponent<UpgradeCurrencyCard>();
    if (!card) {
        // The new tile is already in the cell, so it is removed before the error is raised.
        tile.Destroy();
        throw Engine::InvalidOperationError(fmt::format("The Pills tile {} has no UpgradeCurrencyCard on its root",
                                                        _upgradeCurrencyCardTemplate.GetPath()));
    }
    card->SetCount(count);
    // The copies line may be unset here, since currency does not write to it; ShowCard demands it.
    if (_countObject) _countObject->SetActive(false);
}

void ChestElement::ShowCard(CardElement& card, int count) {
    Engine::SceneObject& parent = GetCardParent();
    // Checked before the tile is moved, so on an error the card still stands where the caller left
    // it, and the caller can destroy it.
    if (!_countObject || !_countText)
        throw Engine::InvalidOperationError(
            fmt::format("The chest cell \"{}\" has no copies line set", GetObject().GetName()));
    card.GetObject().SetParent(&parent);
    card.GetTransform().SetLocalScale(glm::vec3(1));
    // Made elsewhere: it takes the middle of the cell's card place.
    Engine::RectTransform& rect = Engine::RectTransform::Of(card.GetObject());
    // Equal minimum and maximum anchors pin the tile to one point of its parent without stretching
    // it; with the pivot at the tile's own middle, a zero offset centres it.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    _countObject->SetActive(true);
    _countText->SetText(fmt::format("x{0}", count));
}

Engine::SceneObject& ChestElement::GetCardParent() const {
    Engine::SceneObject* parent = _cardParent.TryGet();
    if (!parent)
        throw Engine::InvalidOperationError(
            fmt::format("The chest cell \"{}\" has no cardParent set", GetObject().GetName()));
    return *parent;
}

}  // namespace Gameplay
