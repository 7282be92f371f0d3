#pragma once

#include "data/formulas/BaseCardenCalculator.h"
#include "engine/di/Inject.h"

// How many units a level holds: the default limit and the extra units of the `CharactersLimit` card at its tier.
namespace Gameplay {

class QuantitativeUnitSettings;

class MaximumUnitsCountCalculator final : public BaseCardenCalculator {
public:
    [[nodiscard]] int GetUnitLimit() const;

protected:
    void ChangeCardsCount() override;

private:
    Engine::Inject<QuantitativeUnitSettings> _quantitativeUnitSettings;
};

}  // namespace Gameplay
