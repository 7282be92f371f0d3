#pragma once

#include "data/formulas/BaseCardenCalculator.h"
#include "engine/di/Inject.h"

// How long one production cycle of a factory takes: the listed time of its place on the level, shortened by the
// `PowerPlant` card by its tier's percent. Single precision.
namespace Gameplay {

class MineBalanceSettings;

class MiningDurationCalculator final : public BaseCardenCalculator {
public:
    // Seconds; `ArgumentOutOfRangeError` for a place outside the listed times.
    [[nodiscard]] float GetDuration(int numberOnLevel) const;

protected:
    void ChangeCardsCount() override;

private:
    Engine::Inject<MineBalanceSettings> _mineBalanceSettings;
};

}  // namespace Gameplay
