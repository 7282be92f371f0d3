#pragma once

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// The base of a balance formula that depends on one of the player's cards: it keeps the card-derived number,
// `CardsMultiplier`, current by recomputing it at container start and after every change of the card collection.
// The number is 0 until the first computation.
namespace Gameplay {

class CardsBalanceSettings;
class CardsController;

class BaseCardenCalculator : public Engine::Object, public Engine::IInitializable {
public:
    // Subscribes to the collection's changes, then computes the number once.
    void Initialize() override;

    [[nodiscard]] float GetCardsMultiplier() const { return _cardsMultiplier; }

protected:
    BaseCardenCalculator() = default;

    // Recomputes the card-derived number from the collection as it is now.
    virtual void ChangeCardsCount() = 0;
    void SetCardsMultiplier(float multiplier) { _cardsMultiplier = multiplier; }

    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;

private:
    float _cardsMultiplier = 0.0f;
};

}  // namespace Gameplay
