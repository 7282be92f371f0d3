/*
 * Writes the tier once at the start and again on each `OnTierChanged`. The grid object is reached
 * through the widget set and remembered in `_entity`, so that destruction can undo the
 * subscription.
 */
#include "ui/world/TierUpdater.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/WidgetSet.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void TierUpdater::DescribeFields(Engine::Fields<TierUpdater>& fields) {
    fields.Add("_tierText", &TierUpdater::_tierText);
}

void TierUpdater::OnStarted() {
    Entity* entity = FindWidgetSet(*_uiLayerBridgeTable, *this).GetEntity();
    // The object went before its set started; the set goes with it.
    if (!entity) return;
    _entity = Engine::Ref<Entity>(entity);
    entity->OnTierChanged.Subscribe(this, &TierUpdater::ShowTier);
    // The event tells only of later changes, so the current tier is written here.
    ShowTier(entity->GetTier());
}

void TierUpdater::ShowTier(int tier) {
    _tierText->SetText(std::to_string(tier));
}

void TierUpdater::OnDestroyed() {
    // Null when the grid object went first or was never found.
    if (Entity* entity = _entity.TryGet()) entity->OnTierChanged.Unsubscribe(this, &TierUpdater::ShowTier);
}

}  // namespace Gameplay
