#include "loop/launch/GameLaunch.h"

#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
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
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "data/settings/SpawningSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/app/Application.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Localization.h"
#include "engine/content/SceneBuilder.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/level/Level.h"
#include "field/level/SpawnPoint.h"
#include "field/mines/MineSideType.h"
#include "field/units/Unit.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/startup/ScenesSettings.h"
#include "loop/installers/GameplayInstaller.h"
#include "loop/installers/ResourcesInstaller.h"
#include "loop/installers/TutorialInstaller.h"
#include "loop/level/LevelsList.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/LevelCellLightning.h"
#include "ui/world/TierUpdater.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/UnitHealthValue.h"
#include "ui/world/UnitKnockdownProgressor.h"
#include "utilities/app/AppState.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/installers/UtilitiesInstaller.h"
#include "utilities/layout/CameraConstantWidth.h"
#include "utilities/layout/ForceRebuildChildLayouts.h"
#include "utilities/layout/ForceRebuildLayout.h"
#include "utilities/overlay/UITargets.h"

namespace Gameplay {

namespace {
// The language the texts are shown in until the player chooses another.
constexpr const char* DefaultLanguage = "en";
}  // namespace

void RegisterGameContent(Engine::ContentTypes& types) {
    Brennic::RegisterFrameworkContent(types);
    types.RegisterComponent<Utilities::CameraConstantWidth>("CameraConstantWidth");
    types.RegisterComponent<Utilities::ForceRebuildLayout>("ForceRebuildLayout");
    types.RegisterComponent<Utilities::ForceRebuildChildLayouts>("ForceRebuildChildLayouts");
    types.RegisterComponent<Utilities::AppState>("AppState");
    types.RegisterComponent<Entity>("Entity");
    types.RegisterComponent<LevelCell>("LevelCell");
    types.RegisterComponent<Level>("Level");
    types.RegisterComponent<SpawnPoint>("SpawnPoint");
    types.RegisterComponent<MineSideType>("MineSideType");
    types.RegisterComponent<Unit>("Unit");
    types.RegisterComponent<Utilities::UITargets>("UITargets");
    types.RegisterComponent<Installers::UtilitiesInstaller>("UtilitiesInstaller");
    types.RegisterSettings<Utilities::TimeLocalizationSettings>("TimeLocalizationSettings");
    types.RegisterComponent<Installers::GameplayInstaller>("GameplayInstaller");
    types.RegisterComponent<Installers::TutorialInstaller>("TutorialInstaller");
    types.RegisterSettings<MineBalanceSettings>("MineBalanceSettings");
    types.RegisterSettings<CardsBalanceSettings>("CardsBalanceSettings");
    types.RegisterSettings<CardsSettings>("CardsSettings");
    types.RegisterSettings<ChestsSettings>("ChestsSettings");
    types.RegisterSettings<SpawningSettings>("SpawningSettings");
    types.RegisterSettings<QuantitativeUnitSettings>("QuantitativeUnitSettings");
    types.RegisterSettings<UnitImprovementSettings>("UnitImprovementSettings");
    types.RegisterSettings<RewardForKillSettings>("RewardForKillSettings");
    types.RegisterSettings<LevelPartTemplates>("LevelPartTemplates");
    types.RegisterSettings<UnitTemplates>("UnitTemplates");
    types.RegisterSettings<SpawnerTemplates>("SpawnerTemplates");
    types.RegisterSettings<RewardTemplates>("RewardTemplates");
    types.RegisterSettings<BuildingTemplates>("BuildingTemplates");
    types.RegisterSettings<UiLayerBridges>("UiLayerBridges");
    types.RegisterSettings<LevelCellLightningSettings>("LevelCellLightningSettings");
    types.RegisterSettings<VfxSettings>("VfxSettings");
    types.RegisterSettings<InputSettings>("InputSettings");
    types.RegisterSettings<LayerMaskes>("LayerMaskes");
    types.RegisterSettings<MovementAnimationSettings>("MovementAnimationSettings");
    types.RegisterSettings<GameSoundSettings>("GameSoundSettings");
    types.RegisterSettings<CardElementSettings>("CardElementSettings");
    types.RegisterComponent<Installers::ResourcesInstaller>("ResourcesInstaller");
    types.RegisterSettings<LevelsList>("LevelsList");
    types.RegisterComponent<BuildingOpeningCard>("BuildingOpeningCard");
    types.RegisterComponent<MineRequiredCard>("MineRequiredCard");
    types.RegisterComponent<GameCanvas>("GameCanvas");
    types.RegisterComponent<EntityLayerBridge>("EntityLayerBridge");
    types.RegisterComponent<UiLayerBridge>("UiLayerBridge");
    types.RegisterComponent<TierUpdater>("TierUpdater");
    types.RegisterComponent<UnitHealthValue>("UnitHealthValue");
    types.RegisterComponent<UnitKnockdownProgressor>("UnitKnockdownProgressor");
    types.RegisterComponent<LevelCellLightning>("LevelCellLightning");
}

void LaunchGame(Engine::Application& application) {
    RegisterGameContent(application.GetStatic<Engine::ContentTypes>());
    application.GetStatic<Engine::Localization>().SetLanguage(DefaultLanguage);
    application.GetScenes().SetSceneBuilder(&Engine::BuildScene);
    const Brennic::ScenesSettings& scenes = Brennic::ScenesSettings::Require();
    (void)application.GetScenes().LoadSceneAsync(scenes.LoadingScene.GetSceneName(), Engine::LoadSceneMode::Single);
}

}  // namespace Gameplay
