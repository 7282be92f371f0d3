/*
 * Gives the engine its vocabulary of game types and then starts the first scene load.
 * `RegisterGameContent` ties text names to C++ classes: components that scene objects carry,
 * settings read as assets, and kinds of navigation node. `LaunchGame` calls it first, then sets
 * the language and the scene builder, and asks for the loading scene last, because a load reads
 * content that relies on those steps. The functions keep no state of their own; what they set
 * lives in the application they are given and in the registry of navigation nodes.
 */
#include "loop/launch/GameLaunch.h"

#include "combat/ecs/CombatComponentProviders.h"
#include "combat/feedback/AnimationHitEvents.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/health/RewardContent.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/objects/UnitOneTimeHealthRestorer.h"
#include "combat/patterns/ArcherCombatParams.h"
#include "combat/patterns/BeatsAroundCombatParams.h"
#include "combat/patterns/BeatsForwardCombatParams.h"
#include "combat/patterns/MeleeWithSplashCombatParams.h"
#include "combat/patterns/SupporterCombatParams.h"
#include "combat/postcombat/BuildingPostCombatController.h"
#include "combat/postcombat/EnemyPostCombatController.h"
#include "combat/postcombat/MinePostCombatController.h"
#include "combat/vfx/DestroyEffect.h"
#include "combat/vfx/VfxEvents.h"
#include "combat/vfx/VfxMark.h"
#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxTypeEditor.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/CardElementSettings.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/content/ContainerVisualizationSettings.h"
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
#include "engine/views/NavigationNodeKinds.h"
#include "field/buildings/PreopenBorder.h"
#include "field/buildings/PreopenLevelFinish.h"
#include "field/buildings/PreopenMine.h"
#include "field/ecs/CommonComponentProviders.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/RaycastLayerLoader.h"
#include "field/input/RewardEntity.h"
#include "field/level/BorderBuilding.h"
#include "field/level/Building.h"
#include "field/level/ClosedMine.h"
#include "field/level/Enemy.h"
#include "field/level/Environment.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/level/LevelEditor.h"
#include "field/level/LevelFinishBuilding.h"
#include "field/level/SpawnPoint.h"
#include "field/mines/Mine.h"
#include "field/mines/MineSideType.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "field/movement/MovableComponentProvider.h"
#include "field/movement/ToolMovementController.h"
#include "field/movement/UnitMovementController.h"
#include "field/saves/SaveDataCreators.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawnerContent.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"
#include "field/units/Unit.h"
#include "field/units/UnitModelUpdater.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/startup/ScenesSettings.h"
#include "loop/installers/GameplayInstaller.h"
#include "loop/installers/ResourcesInstaller.h"
#include "loop/installers/TutorialInstaller.h"
#include "loop/level/LevelsList.h"
#include "loop/sound/DestroySound.h"
#include "loop/sound/SoundEvents.h"
#include "services/ads/AdsInvoker.h"
#include "services/analytics/AnalyticsInformationProvider.h"
#include "services/bramblet/ABTestingManager.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/GdprManager.h"
#include "services/bramblet/I18nManager.h"
#include "services/bramblet/LocalizedText.h"
#include "services/bramblet/MmpManager.h"
#include "services/bramblet/SettingManager.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVDataManager.h"
#include "services/bramblet/TVManager.h"
#include "services/installers/ServicesInstaller.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/elements/InteractiveTutorialButton.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "tutorial/elements/InteractiveTutorialTextElement.h"
#include "tutorial/elements/SkipCooldownBlocker.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"
#include "ui/animators/EnemyAnimatorController.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/FanAnimation.h"
#include "ui/animators/TrolleyAnimator.h"
#include "ui/animators/UnitAnimatorController.h"
#include "ui/animators/UnitStateEvents.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardsGroup.h"
#include "ui/cards/CardsView.h"
#include "ui/chests/ChestElement.h"
#include "ui/chests/ChestViewController.h"
#include "ui/chests/UpgradeCurrencyCard.h"
#include "ui/elements/ButtonSound.h"
#include "ui/elements/HiddingGameContent.h"
#include "ui/elements/LanguageButton.h"
#include "ui/elements/PrivacyPolicyButton.h"
#include "ui/elements/SDKVersionButton.h"
#include "ui/elements/SoundSettingsSwitcher.h"
#include "ui/elements/UnlockingGameContent.h"
#include "ui/field/BuildingActivatorButton.h"
#include "ui/field/GettingMineRewardButton.h"
#include "ui/field/MineAutomatizator.h"
#include "ui/field/MineProgressor.h"
#include "ui/field/MineRewardValue.h"
#include "ui/field/MineTypeIcon.h"
#include "ui/field/MineUpgrader.h"
#include "ui/field/SpawningVisualization.h"
#include "ui/hud/HardCurrencyCounter.h"
#include "ui/hud/LevelIndexLabel.h"
#include "ui/hud/SoftCurrencyCounter.h"
#include "ui/hud/UnitPurchaseButton.h"
#include "ui/hud/UnitsCountLabel.h"
#include "ui/hud/UpgradeCurrencyCounter.h"
#include "ui/rewards/GradeAnimationElement.h"
#include "ui/rewards/GradeAnimationSettings.h"
#include "ui/rewards/RewardAnimationMarks.h"
#include "ui/rewards/RewardAnimationSettings.h"
#include "ui/rewards/RewardElement.h"
#include "ui/shop/BanknotesCard.h"
#include "ui/shop/FreeChestCard.h"
#include "ui/shop/PaidChestCard.h"
#include "ui/shop/PillsCard.h"
#include "ui/shop/ShopView.h"
#include "ui/shop/StorePurchaseButton.h"
#include "ui/windows/GlobalEventNodes.h"
#include "ui/windows/UiWindowRegister.h"
#include "ui/windows/WindowShownBranchNode.h"
#include "ui/world/CombatProgressor.h"
#include "ui/world/CombatTimeLeftUpdater.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/IntCurrencyRewardValue.h"
#include "ui/world/LevelCellLightning.h"
#include "ui/world/SoftCurrencyRewardValue.h"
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

// Runs straight through without branches, so a call makes the whole list known. It has to finish
// before the first scene is read, since a name found in content leads to a class only once its
// line has run. To add a class, include its header above and add one line here:
// `RegisterComponent` for something a scene object carries, `RegisterSettings` for something
// loaded as an asset of its own.
void RegisterGameContent(Engine::ContentTypes& types) {
    // The framework's types go into the same registry as the game's, so the two sets of names
    // share one space. A new game type needs a name the framework has not taken.
    Brennic::RegisterFrameworkContent(types);
    // The string is what content writes as "type", as in {"type": "TutorialInstaller", ...}; the
    // template argument is the class it leads to. The compiler does not compare the two, so a
    // misspelled string still builds and shows up only when content uses the name. A class may be
    // renamed in C++ without touching scenes as long as its string stays the same.
    types.RegisterComponent<Utilities::CameraConstantWidth>("CameraConstantWidth");
    types.RegisterComponent<Utilities::ForceRebuildLayout>("ForceRebuildLayout");
    types.RegisterComponent<Utilities::ForceRebuildChildLayouts>("ForceRebuildChildLayouts");
    types.RegisterComponent<Utilities::AppState>("AppState");
    // From here many classes are written without a prefix because this function is itself inside
    // `Gameplay`. The strings leave namespaces out too, for `Utilities::AppState` as for `Entity`,
    // so two classes that share a short name in different namespaces need different strings.
    types.RegisterComponent<Entity>("Entity");
    // To this registry a provider is an ordinary component. Each concrete provider class has a
    // line of its own, and a new one needs its line before content can name it; registering a
    // related class does not cover it.
    types.RegisterComponent<SceneObjectComponentProvider>("SceneObjectComponentProvider");
    types.RegisterComponent<LevelCellComponentProvider>("LevelCellComponentProvider");
    types.RegisterComponent<TierComponentProvider>("TierComponentProvider");
    // These calls pass a type and a name, with no object and no field values. Level objects come
    // into being later, when a scene or template that names them is built, so the list can hold
    // types that the loading scene does not use.
    types.RegisterComponent<LevelCell>("LevelCell");
    types.RegisterComponent<Level>("Level");
    types.RegisterComponent<SpawnPoint>("SpawnPoint");
    // The name reads like an enumeration, but this is a component: content puts it on a scene
    // object as an entry with its own "type". The same goes for `MineState` further down.
    types.RegisterComponent<MineSideType>("MineSideType");
    types.RegisterComponent<RaycastLayerLoader>("RaycastLayerLoader");
    types.RegisterComponent<LevelEditor>("LevelEditor");
    types.RegisterComponent<HeadOffice>("HeadOffice");
    types.RegisterComponent<LevelFinishBuilding>("LevelFinishBuilding");
    types.RegisterComponent<BorderBuilding>("BorderBuilding");
    types.RegisterComponent<Building>("Building");
    types.RegisterComponent<ClosedMine>("ClosedMine");
    types.RegisterComponent<Enemy>("Enemy");
    types.RegisterComponent<Environment>("Environment");
    // Health, death and combat control are separate components, so content decides which of them
    // an object carries. Units and enemies have different combat controllers, each under its own
    // name, and swapping the strings of the two would compile and give objects the wrong one.
    types.RegisterComponent<Health>("Health");
    types.RegisterComponent<DeathMark>("DeathMark");
    types.RegisterComponent<EnemyCombatController>("EnemyCombatController");
    types.RegisterComponent<UnitKnockdownController>("UnitKnockdownController");
    types.RegisterComponent<UnitOneTimeHealthRestorer>("UnitOneTimeHealthRestorer");
    types.RegisterComponent<UnitCombatController>("UnitCombatController");
    // The parameter types of the combat patterns are components, not settings. Their values
    // therefore belong to the scene object that lists them, and two objects can use one type with
    // different numbers. A new pattern with its own parameter class needs its own line here.
    types.RegisterComponent<BeatsForwardCombatParams>("BeatsForwardCombatParams");
    types.RegisterComponent<MeleeWithSplashCombatParams>("MeleeWithSplashCombatParams");
    types.RegisterComponent<BeatsAroundCombatParams>("BeatsAroundCombatParams");
    types.RegisterComponent<ArcherCombatParams>("ArcherCombatParams");
    types.RegisterComponent<SupporterCombatParams>("SupporterCombatParams");
    // Units and enemies have separate providers, both here and for animation below. Content must
    // name the one that fits the object, since a string leads to exactly one class.
    types.RegisterComponent<UnitComponentProvider>("UnitComponentProvider");
    types.RegisterComponent<EnemyComponentProvider>("EnemyComponentProvider");
    types.RegisterComponent<HealthComponentProvider>("HealthComponentProvider");
    types.RegisterComponent<CombatTargetsComponentProvider>("CombatTargetsComponentProvider");
    types.RegisterComponent<MaterialsComponentProvider>("MaterialsComponentProvider");
    types.RegisterComponent<UnitAnimationComponentProvider>("UnitAnimationComponentProvider");
    types.RegisterComponent<EnemyAnimationComponentProvider>("EnemyAnimationComponentProvider");
    // State events and animator controllers come in unit and enemy versions, as the providers do.
    // When one side gains a new class, the other gets nothing from it: each version is known by
    // its own string.
    types.RegisterComponent<UnitStateEvents>("UnitStateEvents");
    types.RegisterComponent<EnemyStateEvents>("EnemyStateEvents");
    types.RegisterComponent<TrolleyAnimator>("TrolleyAnimator");
    types.RegisterComponent<UnitAnimatorController>("UnitAnimatorController");
    types.RegisterComponent<EnemyAnimatorController>("EnemyAnimatorController");
    types.RegisterComponent<FanAnimation>("FanAnimation");
    // The components for hits, sounds and effects are registered one by one, so an object can
    // carry one of them without the others.
    types.RegisterComponent<AnimationHitEvents>("AnimationHitEvents");
    types.RegisterComponent<SoundEvents>("SoundEvents");
    types.RegisterComponent<VfxEvents>("VfxEvents");
    types.RegisterComponent<VfxMark>("VfxMark");
    types.RegisterComponent<RewardContent>("RewardContent");
    types.RegisterComponent<Mine>("Mine");
    types.RegisterComponent<MineState>("MineState");
    types.RegisterComponent<SpecialResource>("SpecialResource");
    types.RegisterComponent<Unit>("Unit");
    types.RegisterComponent<RewardEntity>("RewardEntity");
    // One creator for each kind of saved thing, each chosen by name in content. Changing one of
    // these strings means changing it in the scenes and templates that use it as well, or those
    // objects no longer find their creator.
    types.RegisterComponent<EnvironmentSaveDataCreator>("EnvironmentSaveDataCreator");
    types.RegisterComponent<SpawnerSaveDataCreator>("SpawnerSaveDataCreator");
    types.RegisterComponent<ToolSaveDataCreator>("ToolSaveDataCreator");
    types.RegisterComponent<UnitSaveDataCreator>("UnitSaveDataCreator");
    types.RegisterComponent<CombatTargetSaveDataCreator>("CombatTargetSaveDataCreator");
    types.RegisterComponent<MineSaveDataCreator>("MineSaveDataCreator");
    types.RegisterComponent<BuildingSaveDataCreator>("BuildingSaveDataCreator");
    types.RegisterComponent<RewardSaveDataCreator>("RewardSaveDataCreator");
    // Units and tools are moved by different controllers, and each is a type of its own here
    // rather than one controller with a mode field.
    types.RegisterComponent<UnitMovementController>("UnitMovementController");
    types.RegisterComponent<ToolMovementController>("ToolMovementController");
    types.RegisterComponent<MovableComponentProvider>("MovableComponentProvider");
    types.RegisterComponent<UnitModelUpdater>("UnitModelUpdater");
    // Units, soft currency and upgrade currency each have a plain spawner and an ads spawner,
    // while tools have the plain one. The variant is picked by the type name in content, not by a
    // flag, so turning a plain spawner into an ads one means changing its "type" there.
    types.RegisterComponent<SpawnerContent>("SpawnerContent");
    types.RegisterComponent<UnitSpawner>("UnitSpawner");
    types.RegisterComponent<UnitAdsSpawner>("UnitAdsSpawner");
    types.RegisterComponent<ToolSpawner>("ToolSpawner");
    types.RegisterComponent<SoftCurrencySpawner>("SoftCurrencySpawner");
    types.RegisterComponent<SoftCurrencyAdsSpawner>("SoftCurrencyAdsSpawner");
    types.RegisterComponent<UpgradeCurrencySpawner>("UpgradeCurrencySpawner");
    types.RegisterComponent<UpgradeCurrencyAdsSpawner>("UpgradeCurrencyAdsSpawner");
    // `TutorialInstaller` holds a reference to this component and finds it by the name of the
    // object that carries it: "uiTargets": "TutorialCanvas" needs an object of that name with a
    // `UITargets` on it.
    types.RegisterComponent<Utilities::UITargets>("UITargets");
    // Installers are components as well, so a scene decides which of them take part by placing
    // them on its objects. Each is later handed the container through `InstallBindings`; nothing
    // is bound at this point.
    types.RegisterComponent<Installers::UtilitiesInstaller>("UtilitiesInstaller");
    // Settings use the other call because they are assets rather than parts of a scene object.
    // `LevelsList` shows the pattern: its values come from Settings/LevelsList, and its
    // `DescribeFields` maps the field "Levels" to a member. Registering such a type with the
    // component call would put it under the wrong kind.
    types.RegisterSettings<Utilities::TimeLocalizationSettings>("TimeLocalizationSettings");
    types.RegisterComponent<Installers::GameplayInstaller>("GameplayInstaller");
    types.RegisterComponent<Installers::ServicesInstaller>("ServicesInstaller");
    types.RegisterComponent<AnalyticsInformationProvider>("AnalyticsInformationProvider");
    types.RegisterComponent<AdsInvoker>("AdsInvoker");
    // This block comes from a nested namespace, yet its strings are as bare as the game's own.
    // Names as general as `AdsManager` or `SettingManager` are therefore taken for the game too.
    // `TVConfig` is the one settings type in the block; the rest are components.
    types.RegisterSettings<Tarvell::Bramblet::TVConfig>("TVConfig");
    types.RegisterComponent<Tarvell::Bramblet::TVManager>("TVManager");
    types.RegisterComponent<Tarvell::Bramblet::AdsManager>("AdsManager");
    types.RegisterComponent<Tarvell::Bramblet::AnalyticsManager>("AnalyticsManager");
    types.RegisterComponent<Tarvell::Bramblet::TVDataManager>("TVDataManager");
    types.RegisterComponent<Tarvell::Bramblet::GdprManager>("GdprManager");
    types.RegisterComponent<Tarvell::Bramblet::I18nManager>("I18nManager");
    types.RegisterComponent<Tarvell::Bramblet::LocalizedText>("LocalizedText");
    types.RegisterComponent<Tarvell::Bramblet::MmpManager>("MmpManager");
    types.RegisterComponent<Tarvell::Bramblet::AttributionPartner>("AttributionPartner");
    types.RegisterComponent<Tarvell::Bramblet::ABTestingManager>("ABTestingManager");
    types.RegisterComponent<Tarvell::Bramblet::SettingManager>("SettingManager");
    // The tutorial needs just the types that content names: the installer, the engine component it
    // refers to, the on-screen elements and the settings asset. The `ImageOverlap`, the tutorial
    // record and the trigger observers are built by the container from the installer's bindings,
    // so they have no line here, and a new observer belongs in the installer instead.
    types.RegisterComponent<Installers::TutorialInstaller>("TutorialInstaller");
    types.RegisterComponent<Tutorial::InteractiveTutorialSystem>("InteractiveTutorialSystem");
    types.RegisterComponent<Tutorial::InteractiveTutorialElement>("InteractiveTutorialElement");
    types.RegisterComponent<Tutorial::InteractiveTutorialButton>("InteractiveTutorialButton");
    types.RegisterComponent<Tutorial::InteractiveTutorialTextElement>("InteractiveTutorialTextElement");
    types.RegisterComponent<Tutorial::SkipCooldownBlocker>("SkipCooldownBlocker");
    types.RegisterSettings<Tutorial::InteractiveTutorialSettings>("InteractiveTutorialSettings");
    // A run of settings starts here. These lines fix the type behind each asset and none of its
    // numbers, so balance values are changed in the assets and not in this function.
    types.RegisterSettings<MineBalanceSettings>("MineBalanceSettings");
    types.RegisterSettings<CardsBalanceSettings>("CardsBalanceSettings");
    types.RegisterSettings<CardsSettings>("CardsSettings");
    types.RegisterSettings<ChestsSettings>("ChestsSettings");
    types.RegisterSettings<SpawningSettings>("SpawningSettings");
    types.RegisterSettings<QuantitativeUnitSettings>("QuantitativeUnitSettings");
    types.RegisterSettings<UnitImprovementSettings>("UnitImprovementSettings");
    types.RegisterSettings<RewardForKillSettings>("RewardForKillSettings");
    // Template and visual settings are registered like the balance ones. Similar names can belong
    // to different kinds: `UiLayerBridges` here is a settings asset, while `UiLayerBridge` further
    // down is a component, and one letter separates their strings.
    types.RegisterSettings<LevelPartTemplates>("LevelPartTemplates");
    types.RegisterSettings<UnitTemplates>("UnitTemplates");
    types.RegisterSettings<SpawnerTemplates>("SpawnerTemplates");
    types.RegisterSettings<RewardTemplates>("RewardTemplates");
    types.RegisterSettings<BuildingTemplates>("BuildingTemplates");
    types.RegisterSettings<UiLayerBridges>("UiLayerBridges");
    types.RegisterSettings<LevelCellLightningSettings>("LevelCellLightningSettings");
    types.RegisterSettings<VfxSettings>("VfxSettings");
    types.RegisterSettings<InputSettings>("InputSettings");
    // Strings follow the class names letter for letter, so content has to write "LayerMaskes"
    // exactly like this. The same holds for "HiddingGameContent" below.
    types.RegisterSettings<LayerMaskes>("LayerMaskes");
    types.RegisterSettings<MovementAnimationSettings>("MovementAnimationSettings");
    types.RegisterSettings<GameSoundSettings>("GameSoundSettings");
    types.RegisterSettings<CardElementSettings>("CardElementSettings");
    types.RegisterComponent<Installers::ResourcesInstaller>("ResourcesInstaller");
    // The asset behind this type must list at least one template, because `LevelProgress` throws
    // `InvalidOperationError` when it asks for the current level and the list is empty. The order
    // of entries is the order of play: with three entries the valid indexes are 0, 1 and 2.
    types.RegisterSettings<LevelsList>("LevelsList");
    // Although their headers sit among the data headers, the two cards are components and are
    // carried by scene objects.
    types.RegisterComponent<BuildingOpeningCard>("BuildingOpeningCard");
    types.RegisterComponent<MineRequiredCard>("MineRequiredCard");
    types.RegisterComponent<GameCanvas>("GameCanvas");
    types.RegisterComponent<EntityLayerBridge>("EntityLayerBridge");
    types.RegisterComponent<UiLayerBridge>("UiLayerBridge");
    types.RegisterComponent<TierUpdater>("TierUpdater");
    types.RegisterComponent<UnitHealthValue>("UnitHealthValue");
    types.RegisterComponent<UnitKnockdownProgressor>("UnitKnockdownProgressor");
    types.RegisterComponent<LevelCellLightning>("LevelCellLightning");
    types.RegisterComponent<UiWindowRegister>("UiWindowRegister");
    // Navigation nodes are not components or settings and do not go through `types`. They are
    // added to the registry returned by `NavigationNodeKinds::Get()`, so handing this function
    // another `ContentTypes` does not give the nodes a separate home.
    Engine::NavigationNodeKinds::Get().Register<GlobalEventNode>("GlobalEventNode");
    Engine::NavigationNodeKinds::Get().Register<GlobalEventPortalNode>("GlobalEventPortalNode");
    // The one entry in this function whose string differs from its class name. Navigation content
    // has to say "IfWindowShown"; "WindowShownBranchNode" is not registered.
    Engine::NavigationNodeKinds::Get().Register<WindowShownBranchNode>("IfWindowShown");
    types.RegisterComponent<HiddingGameContent>("HiddingGameContent");
    types.RegisterComponent<UnlockingGameContent>("UnlockingGameContent");
    types.RegisterComponent<ShopView>("ShopView");
    types.RegisterComponent<FreeChestCard>("FreeChestCard");
    types.RegisterComponent<PaidChestCard>("PaidChestCard");
    types.RegisterComponent<PillsCard>("PillsCard");
    types.RegisterComponent<BanknotesCard>("BanknotesCard");
    types.RegisterComponent<StorePurchaseButton>("StorePurchaseButton");
    // Each currency has its own counter class, so a counter's currency follows from the type that
    // content names. A further currency would take a new class and a new line.
    types.RegisterComponent<SoftCurrencyCounter>("SoftCurrencyCounter");
    types.RegisterComponent<UpgradeCurrencyCounter>("UpgradeCurrencyCounter");
    types.RegisterComponent<HardCurrencyCounter>("HardCurrencyCounter");
    types.RegisterComponent<LevelIndexLabel>("LevelIndexLabel");
    types.RegisterComponent<UnitsCountLabel>("UnitsCountLabel");
    types.RegisterComponent<UnitPurchaseButton>("UnitPurchaseButton");
    types.RegisterComponent<ButtonSound>("ButtonSound");
    types.RegisterComponent<SoundSettingsSwitcher>("SoundSettingsSwitcher");
    types.RegisterComponent<PrivacyPolicyButton>("PrivacyPolicyButton");
    types.RegisterComponent<SDKVersionButton>("SDKVersionButton");
    types.RegisterComponent<LanguageButton>("LanguageButton");
    types.RegisterComponent<GettingMineRewardButton>("GettingMineRewardButton");
    types.RegisterComponent<MineAutomatizator>("MineAutomatizator");
    types.RegisterComponent<MineProgressor>("MineProgressor");
    types.RegisterComponent<MineRewardValue>("MineRewardValue");
    types.RegisterComponent<MineTypeIcon>("MineTypeIcon");
    types.RegisterComponent<MineUpgrader>("MineUpgrader");
    types.RegisterComponent<SpawningVisualization>("SpawningVisualization");
    types.RegisterComponent<EnemyPostCombatController>("EnemyPostCombatController");
    // The border, the level finish and the mine each have a post-combat controller here and a
    // preopen component just below. A new kind of building that takes part in both needs a line in
    // each group.
    types.RegisterComponent<BorderPostCombatController>("BorderPostCombatController");
    types.RegisterComponent<LevelFinishPostCombatController>("LevelFinishPostCombatController");
    types.RegisterComponent<MinePostCombatController>("MinePostCombatController");
    types.RegisterComponent<PreopenBorder>("PreopenBorder");
    types.RegisterComponent<PreopenLevelFinish>("PreopenLevelFinish");
    types.RegisterComponent<PreopenMine>("PreopenMine");
    types.RegisterComponent<BuildingActivatorButton>("BuildingActivatorButton");
    types.RegisterComponent<IntCurrencyRewardValue>("IntCurrencyRewardValue");
    types.RegisterComponent<SoftCurrencyRewardValue>("SoftCurrencyRewardValue");
    types.RegisterComponent<CombatProgressor>("CombatProgressor");
    types.RegisterComponent<CombatTimeLeftUpdater>("CombatTimeLeftUpdater");
    types.RegisterComponent<VfxParent>("VfxParent");
    types.RegisterComponent<DestroyEffect>("DestroyEffect");
    // Registered as settings although it stands among effect components and its name suggests a
    // tool, so content supplies it as an asset and not as part of a scene object.
    types.RegisterSettings<VfxTypeEditor>("VfxTypeEditor");
    types.RegisterComponent<DestroySound>("DestroySound");
    // The reward and grade animations split into shared settings, registered first, and the
    // components that follow. The order of these lines is free, since no object is built until the
    // function has returned and a scene is loaded.
    types.RegisterSettings<RewardAnimationSettings>("RewardAnimationSettings");
    types.RegisterSettings<GradeAnimationSettings>("GradeAnimationSettings");
    types.RegisterComponent<RewardAnimationMarks>("RewardAnimationMarks");
    types.RegisterComponent<RewardElement>("RewardElement");
    types.RegisterComponent<GradeAnimationElement>("GradeAnimationElement");
    types.RegisterSettings<CardsVisualizationSettings>("CardsVisualizationSettings");
    types.RegisterSettings<ContainerVisualizationSettings>("ContainerVisualizationSettings");
    types.RegisterComponent<CardElement>("CardElement");
    types.RegisterComponent<CardsGroup>("CardsGroup");
    types.RegisterComponent<CardsView>("CardsView");
    types.RegisterComponent<ChestViewController>("ChestViewController");
    types.RegisterComponent<ChestElement>("ChestElement");
    types.RegisterComponent<UpgradeCurrencyCard>("UpgradeCurrencyCard");
}

// The order matters: whatever the load depends on is put in place before it is requested. The
// content types, the localization and the scenes are reached through the `application` passed in,
// so the caller must hand over the instance whose frames it is going to run.
void LaunchGame(Engine::Application& application) {
    RegisterGameContent(application.GetStatic<Engine::ContentTypes>());
    // Set on each launch before the scene is requested, so the loading scene's own texts already
    // have a language to be looked up in.
    application.GetStatic<Engine::Localization>().SetLanguage(DefaultLanguage);
    // Hands over the function's address and builds nothing yet. It has to come before the load,
    // which needs a builder to turn scene data into objects.
    application.GetScenes().SetSceneBuilder(&Engine::BuildScene);
    // Read before the load is requested, so missing settings throw with no scene on its way,
    // though the content types, language and builder are already set by then. The result of the
    // load is dropped and nothing here waits for it: when `LaunchGame` returns, the loading scene
    // may not be up yet.
    const Brennic::ScenesSettings& scenes = Brennic::ScenesSettings::Require();
    (void)application.GetScenes().LoadSceneAsync(scenes.LoadingScene.GetSceneName(), Engine::LoadSceneMode::Single);
}

}  // namespace Gameplay
