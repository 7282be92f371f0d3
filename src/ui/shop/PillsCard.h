#pragma once

#include "engine/di/Inject.h"
#include "ui/elements/BaseButton.h"

// A pack of Pills sold for banknotes: a press with enough banknotes adds the Pills, then takes the price; with too
// few it raises `NotEnoughCurrency` and changes nothing.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class HardCurrencySystem;
class UpgradeCurrencySystem;

class PillsCard final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<PillsCard>& fields);

protected:
    void OnClick() override;

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    int _upgradeCurrencyRefard = 0;  // Pills given
    int _needHardCurrency = 0;       // banknotes asked
};

}  // namespace Gameplay
