/*
 * Watches the soft currency and, once it covers the next unit's price, prepares a purchase that
 * can merge with a unit already on the grid. Each currency change restarts one cancellable wait,
 * which ends in the step that forces the unit kind and raises the event. If no tier-1 unit is
 * found, or another merge lesson's event arrives, the lesson is recorded as shown instead.
 */
#include "tutorial/observers/Merge1.h"

#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/IUnitPriceFormula.h"
#include "engine/tasks/Wait.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/Unit.h"
#include "field/units/UnitPurchaseSystem.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void Merge1::Subscribe() {
    _softCurrencySystem->Subscribe(this, &Merge1::Checking);
    _globalEvents->Subscribe(Brennic::GlobalEventType::TutorialMerge2, this, &Merge1::ForceUnsubscribed);
    _globalEvents->Subscribe(Brennic::GlobalEventType::TutorialMerge3, this, &Merge1::ForceUnsubscribed);
    _subscribed = true;
}

void Merge1::Unsubscribe() {
    // This can be reached twice, as when the fallback follows an unsubscribe already done, so a
    // repeated call does nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _softCurrencySystem->Unsubscribe(this, &Merge1::Checking);
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::TutorialMerge2, this, &Merge1::ForceUnsubscribed);
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::TutorialMerge3, this, &Merge1::ForceUnsubscribed);
}

void Merge1::Checking(const Brennic::BigInteger&) {
    if (!_tutorialsDataController->CheckShownTutorial("CollectingLoot")) return;
    // Dropping the earlier wait keeps frequent currency changes from piling up tasks.
    _cts.Cancel();
    _cts = Engine::CancellationSource();
    static_cast<void>(CoinWaitTask(_cts.GetToken()));
}

Engine::Task<> Merge1::CoinWaitTask(Engine::CancellationToken token) {
    co_await Engine::WaitUntil(
        [this] {
            // The price is worked out on each check from the number of units bought so far, so a
            // purchase during the wait is taken into account.
            return _softCurrencySystem->Enough(
                _unitPriceFormula->UnitPrice(_unitPurchaseSystem->GetNumberOfUnitsPurchased()));
        },
        token);
    co_await WaitWhileMainIsHide(token);
    Process();
}

void Merge1::Process() {
    // Merge2 can unsubscribe this lesson without cancelling its wait; such a wait ends here.
    if (!_subscribed) return;
    Unsubscribe();
    if (_levelGrid->GetLevel()) {
        for (LevelCell* cell : _levelGrid->GetCellList()) {
            if (cell->GetType() != ObjectType::Unit) continue;
            Engine::SceneObject* object = cell->GetEntityObject();
            Engine::Ref<Entity> entity = _entitiesTable->Get(object);
            Engine::Ref<Unit> unit = _unitTable->Get(object);
            if (!entity || !unit || entity->GetTier() != 1) continue;
            // The forced kind is set before the event, so it is already in place when the lesson's
            // listeners run.
            _spawningSystem->SetNeedForceUnitType(true);
            _spawningSystem->SetForceUnitType(unit->GetType());
            _globalEvents->Invoke(Brennic::GlobalEventType::TutorialMerge1);
            return;
        }
    }
    ForceUnsubscribed();
}

// Also called at the end of the wait task itself, which by then has no wait left for the cancel to
// affect.
void Merge1::ForceUnsubscribed() {
    Unsubscribe();
    _cts.Cancel();
    _cts = Engine::CancellationSource();
    _tutorialsDataController->AddShownTutorial(GetId());
}

}  // namespace Gameplay::Tutorial
