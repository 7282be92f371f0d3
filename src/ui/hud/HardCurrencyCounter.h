#pragma once

#include "engine/di/Inject.h"
#include "ui/hud/BaseIntCurrencyCounter.h"

// The banknote counter of the head-up display.
namespace Gameplay {

class HardCurrencySystem;

class HardCurrencyCounter final : public BaseIntCurrencyCounter {
protected:
    [[nodiscard]] IIntResourceSystem& GetIntResourceSystem() const override;

private:
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
};

}  // namespace Gameplay
