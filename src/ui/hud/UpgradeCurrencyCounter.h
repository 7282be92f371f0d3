#pragma once

#include "engine/di/Inject.h"
#include "ui/hud/BaseIntCurrencyCounter.h"

// The Pills counter of the head-up display.
namespace Gameplay {

class UpgradeCurrencySystem;

class UpgradeCurrencyCounter final : public BaseIntCurrencyCounter {
protected:
    [[nodiscard]] IIntResourceSystem& GetIntResourceSystem() const override;

private:
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
};

}  // namespace Gameplay
