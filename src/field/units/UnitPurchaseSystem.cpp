#include "field/units/UnitPurchaseSystem.h"

#include <fmt/format.h>

#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/IUnitPriceFormula.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "engine/core/Errors.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/spawning/BaseSpawner.h"
#include "field/spawning/SpawningSystem.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"

namespace Gameplay {

using Brennic::BigInteger;
using Brennic::ResourceType;

namespace {
// Frees the purchase button however the purchase ends.
class LockScope {
public:
    explicit LockScope(bool& lock) : _lock(lock) { _lock = true; }
    ~LockScope() { _lock = false; }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    bool& _lock;
};

// Purchases per step of the purchase tier.
int UnitsPerTier(const QuantitativeUnitSettings& settings) {
    int perTier = settings.numberOfUnitsBeforeIncreasingTier;
    if (perTier < 1)
        throw Engine::InvalidOperationError(fmt::format(
            "QuantitativeUnitSettings.NumberOfUnitsBeforeIncreasingTier must be at least 1, not {}", perTier));
    return perTier;
}
}  // namespace

void UnitPurchaseSystem::Initialize() {
    static_cast<void>(_resourcesSystem->GetInt().Subscribe(ResourceType::PurchasedUnits, this,
                                                           &UnitPurchaseSystem::ChangeNumberOfUnitsPurchased));
    _spawningSystem->UpdateUnitTier(GetCurrentTier());
}

void UnitPurchaseSystem::ChangeNumberOfUnitsPurchased(int) {
    OnNumberChanged.Invoke();
}

void UnitPurchaseSystem::Purchase() {
    if (_lock || !Enought()) return;
    static_cast<void>(PurchaseTask());
}

bool UnitPurchaseSystem::Enought() const {
    return _softCurrencySystem->Enough(GetUnitPrice());
}

BigInteger UnitPurchaseSystem::GetUnitPrice() const {
    return _unitPriceFormula->UnitPrice(GetNumberOfUnitsPurchased());
}

int UnitPurchaseSystem::GetCurrentTier() const {
    return GetNumberOfUnitsPurchased() / UnitsPerTier(*_quantitativeUnitSettings) + 1;
}

int UnitPurchaseSystem::GetCurrentTierProgress() const {
    return GetNumberOfUnitsPurchased() % UnitsPerTier(*_quantitativeUnitSettings);
}

int UnitPurchaseSystem::GetNumberOfUnitsPurchased() const {
    return _resourcesSystem->GetInt().Get(ResourceType::PurchasedUnits);
}

void UnitPurchaseSystem::Reset() {
    // A purchase still on its way belongs to the level that is going: it must neither charge nor stay.
    ++_levelGeneration;
    _resourcesSystem->GetInt().Reset(ResourceType::PurchasedUnits);
}

Engine::Task<> UnitPurchaseSystem::PurchaseTask() {
    LockScope scope(_lock);
    const int generation = _levelGeneration;
    // The unit has the tier shown when the button was pressed, and costs what was shown then.
    const int tier = GetCurrentTier();
    const BigInteger price = GetUnitPrice();

    Engine::Ref<BaseSpawner> spawner = co_await _spawningSystem->TrySpawnUnitTask(tier);
    if (!spawner) co_return;
    // The coins may have been spent while the spawner was on its way, and the level may have changed.
    if (generation != _levelGeneration || !_softCurrencySystem->Enough(price)) {
        _spawningSystem->RemoveSpawner(*spawner);
        co_return;
    }

    _softCurrencySystem->Take(price);
    _resourcesSystem->GetInt().Add(ResourceType::PurchasedUnits, 1);
    _cameraScrollingSystem->ReturnToHeadOffice();
    _spawningSystem->UpdateUnitTier(GetCurrentTier());
}

}  // namespace Gameplay
