/*
 * Writes a factory's income into a text and keeps it current. OnStarted finds the factory and its
 * entity, subscribes to tier and card changes, then shows the first value; both events end in
 * ShowIncome, which asks the factory for its income afresh.
 */
#include "ui/field/MineRewardValue.h"

#include "data/cards/CardsController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "field/mines/Mine.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void MineRewardValue::DescribeFields(Engine::Fields<MineRewardValue>& fields) {
    fields.Add("_value", &MineRewardValue::_value);
}

void MineRewardValue::OnStarted() {
    Mine* mine = FindFactory(*_uiLayerBridgeTable, *_mineTable, *this);
    // Without a factory nothing is subscribed, and `_followingCards` stays false so that
    // OnDestroyed leaves the cards alone.
    if (!mine) return;
    _mine = Engine::Ref<Mine>(mine);
    _entity = _entitiesTable->Get(&mine->GetObject());
    // A factory without an entity still shows its income, refreshed by card changes alone.
    if (Entity* entity = _entity.TryGet()) entity->OnTierChanged.Subscribe(this, &MineRewardValue::OnTierChanged);
    _cardsController->OnCardsChanged.Subscribe(this, &MineRewardValue::ShowIncome);
    _followingCards = true;
    ShowIncome();
}

void MineRewardValue::OnDestroyed() {
    if (Entity* entity = _entity.TryGet()) entity->OnTierChanged.Unsubscribe(this, &MineRewardValue::OnTierChanged);
    // The factory may be gone first, at a level change; the cards stay.
    if (_followingCards) _cardsController->OnCardsChanged.Unsubscribe(this, &MineRewardValue::ShowIncome);
}

void MineRewardValue::OnTierChanged(int) {
    ShowIncome();
}

void MineRewardValue::ShowIncome() {
    // Once the factory is gone the last text stays.
    if (Mine* mine = _mine.TryGet()) _value->SetText(Utilities::BigIntegerExtensions::ToShortString(mine->GetIncome()));
}

}  // namespace Gameplay
