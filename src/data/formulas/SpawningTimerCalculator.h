#pragma once

#include "data/formulas/BaseCardenCalculator.h"
#include "engine/di/Inject.h"

// The seconds between two spawns: the general timer less the minutes that the `CharactersTime` card takes off at
// its tier. Single precision.
namespace Gameplay {

class SpawningSettings;

class SpawningTimerCalculator final : public BaseCardenCalculator {
public:
    [[nodiscard]] float GetDuration() const;

protected:
    void ChangeCardsCount() override;

private:
    Engine::Inject<SpawningSettings> _spawningSettings;
};

}  // namespace Gameplay
