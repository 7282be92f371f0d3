/*
 * Picks a factory's icon in one pass at start: factory, then its required card, then the card's
 * place, then the picture of that place. It subscribes to nothing, so a later change of the card
 * does not reach the icon.
 */
#include "ui/field/MineTypeIcon.h"

#include <fmt/format.h>

#include "data/cards/MineRequiredCard.h"
#include "data/content/CardElementSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "field/mines/Mine.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void MineTypeIcon::DescribeFields(Engine::Fields<MineTypeIcon>& fields) {
    fields.Add("_icon", &MineTypeIcon::_icon);
}

void MineTypeIcon::OnStarted() {
    Mine* mine = FindFactory(*_uiLayerBridgeTable, *_mineTable, *this);
    // A widget without a factory keeps its icon as it is, whereas a factory without a card is an
    // error.
    if (!mine) return;
    Engine::Ref<MineRequiredCard> card = _mineRequiredCardTable->Get(&mine->GetObject());
    if (!card)
        throw Engine::InvalidOperationError(fmt::format(
            "The factory '{}' names no card it needs, so its icon is unknown", mine->GetObject().GetName()));
    _icon->SetSprite(_cardElementSettings->GetPlaceIcon(_cardsSettings->GetCardPlaceType(card->GetType())));
}

}  // namespace Gameplay
