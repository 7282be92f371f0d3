#include "loop/installers/GameplayInstaller.h"

#include <string>

#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "data/chests/FreeChestController.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/CardElementSettings.h"
#include "data/content/GameSoundSettings.h"
#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "data/content/LevelCellLightningSettings.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/content/RewardTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UiLayerBridges.h"
#include "data/content/UnitTemplates.h"
#include "data/content/VfxSettings.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "data/formulas/MineImprovementCostCalculator.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/formulas/MiningDurationCalculator.h"
#include "data/formulas/SpawningTimerCalculator.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "data/formulas/UnitPriceFormula.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "data/settings/SpawningSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/content/FieldReader.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"

namespace Installers {

namespace {

// The settings asset loaded from its file, given to the container as it is.
template <class T>
void BindAsset(Engine::Container& container) {
    T* asset = T::GetInstance();
    if (!asset)
        throw Engine::ContentError(std::string("content/Settings/")
                                       .append(Engine::Detail::GetShortTypeName(Engine::GetTypeName<T>()))
                                       .append(".json does not exist"));
    container.BindInstance(*asset).AsSelf();
}

}  // namespace

void GameplayInstaller::InstallBindings(Engine::Container& container) {
    BindSystems(container);
    BindSettings(container);
    BindFormulas(container);
}

void GameplayInstaller::BindSystems(Engine::Container& container) {
    using namespace Gameplay;
    container.Bind<SoftCurrencySystem>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<UpgradeCurrencySystem>().AsSelf();
    container.Bind<HardCurrencySystem>().AsSelf();
    container.Bind<HardToUpgradeCurrencyConverter>().AsSelf();
    container.Bind<LevelProgress>().AsSelf();
    container.Bind<CardsController>().AsSelf();
    container.Bind<ChestController>().AsSelf();
    container.Bind<FreeChestController>().AsSelf().As<Engine::ITickable>().Eager();
}

void GameplayInstaller::BindSettings(Engine::Container& container) {
    using namespace Gameplay;
    BindAsset<InputSettings>(container);
    BindAsset<LayerMaskes>(container);
    BindAsset<LevelsList>(container);
    BindAsset<QuantitativeUnitSettings>(container);
    BindAsset<UnitImprovementSettings>(container);
    BindAsset<MineBalanceSettings>(container);
    BindAsset<SpawningSettings>(container);
    BindAsset<LevelPartTemplates>(container);
    BindAsset<SpawnerTemplates>(container);
    BindAsset<UnitTemplates>(container);
    BindAsset<RewardTemplates>(container);
    BindAsset<BuildingTemplates>(container);
    BindAsset<UiLayerBridges>(container);
    BindAsset<MovementAnimationSettings>(container);
    BindAsset<LevelCellLightningSettings>(container);
    BindAsset<CardsSettings>(container);
    BindAsset<CardsBalanceSettings>(container);
    BindAsset<CardElementSettings>(container);
    BindAsset<ChestsSettings>(container);
    BindAsset<GameSoundSettings>(container);
    BindAsset<VfxSettings>(container);
    BindAsset<RewardForKillSettings>(container);
}

void GameplayInstaller::BindFormulas(Engine::Container& container) {
    using namespace Gameplay;
    container.Bind<UnitPriceFormula>().As<IUnitPriceFormula>();
    container.Bind<UnitDamageCalculator>().AsSelf();
    container.Bind<EnemyDamageCalculator>().AsSelf();
    container.Bind<MineIncomeCalculator>().AsSelf();
    container.Bind<MineImprovementCostCalculator>().AsSelf();
    container.Bind<MiningDurationCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<SpawningTimerCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<MaximumUnitsCountCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
}

}  // namespace Installers
