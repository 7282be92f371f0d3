/*
 * Links two currency events to a chapter held in memory: the handlers only store `_currentType`,
 * so nothing opens here and the view must read it later.
 */
#include "loop/modes/ShopController.h"

#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void ShopController::Initialize() {
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::NeedMoreHardCurrency, this,
                                   [this] { _currentType = ShopChapterType::Banknotes; });
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::NeedMoreUpgradeCurrency, this,
                                   [this] { _currentType = ShopChapterType::Pills; });
}

}  // namespace Gameplay
