#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "framework/numbers/BigInteger.h"

// Sells units for coins. The price follows the number bought on this level (a persistent value); every N purchases
// the tier of bought units rises by one, and the progress counts toward the next. A purchase places a unit spawner
// of the current tier on the next free cell from the spawn cell, then takes the price: it is checked again when the
// spawner stands, so coins never go negative, and a purchase still running when the level changes takes nothing.
// One purchase runs at a time.
namespace Brennic {
class ResourcesSystem;
}  // namespace Brennic

namespace Gameplay {

class CameraScrollingSystem;
class IUnitPriceFormula;
class SoftCurrencySystem;
class SpawningSystem;
class QuantitativeUnitSettings;

class UnitPurchaseSystem final : public Engine::Object, public Engine::IInitializable {
public:
    void Initialize() override;

    void Purchase();
    // Whether the coins cover the price.
    [[nodiscard]] bool Enought() const;
    [[nodiscard]] Brennic::BigInteger GetUnitPrice() const;
    [[nodiscard]] int GetCurrentTier() const;
    [[nodiscard]] int GetCurrentTierProgress() const;
    [[nodiscard]] int GetNumberOfUnitsPurchased() const;
    [[nodiscard]] bool IsPurchasing() const { return _lock; }
    Engine::Event<> OnNumberChanged;

    // A new level: the count bought returns to 0.
    void Reset();

private:
    Engine::Task<> PurchaseTask();
    void ChangeNumberOfUnitsPurchased(int number);

    Engine::Inject<Brennic::ResourcesSystem> _resourcesSystem;
    Engine::Inject<QuantitativeUnitSettings> _quantitativeUnitSettings;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;
    Engine::Inject<IUnitPriceFormula> _unitPriceFormula;

    bool _lock = false;
    int _levelGeneration = 0;
};

}  // namespace Gameplay
