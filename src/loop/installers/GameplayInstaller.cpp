/*
 * Tells the game scene's container which classes it can build, under which types they are asked
 * for and which of them exist from the start. InstallBindings gives the container to itself and
 * then runs six binding steps. The main camera, the reward marks and the settings assets are
 * looked up during these steps, so a missing one stops the installation. The three scene
 * references come from content through DescribeFields and are checked in BindReferences. Bindings
 * made through a method, as for the effects, resolve their parts later and may therefore name
 * types bound in a later step.
 */
#include "loop/installers/GameplayInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/health/RewardContent.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/objects/UnitOneTimeHealthRestorer.h"
#include "combat/patterns/IAmplifier.h"
#include "combat/vfx/VfxController.h"
#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxPools.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "data/chests/ChestController.h"
#include "data/chests/FreeChestController.h"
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
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "data/formulas/MineImprovementCostCalculator.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/formulas/MiningDurationCalculator.h"
#include "data/formulas/RewardForKillCalculator.h"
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
#include "engine/camera/Camera.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "field/buildings/PreopenBorder.h"
#include "field/buildings/PreopenBorderCustomFactory.h"
#include "field/buildings/PreopenLevelFinish.h"
#include "field/buildings/PreopenLevelFinishCustomFactory.h"
#include "field/buildings/PreopenMine.h"
#include "field/buildings/PreopenMineCustomFactory.h"
#include "field/ecs/ComponentTablesCleaner.h"
#include "field/ecs/EcsController.h"
#include "field/ecs/EcsDi.h"
#include "field/entities/Entity.h"
#include "field/entities/IClickable.h"
#include "field/entities/IFakeMovable.h"
#include "field/entities/IMovable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelCellCustomFactory.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/highlight/LevelCellLightningPools.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/input/CellClickSystem.h"
#include "field/input/InputSystem.h"
#include "field/input/RewardEntity.h"
#include "field/input/RewardEntityCustomFactory.h"
#include "field/level/Building.h"
#include "field/level/BuildingCustomFactory.h"
#include "field/level/ClosedMine.h"
#include "field/level/ClosedMineCustomFactory.h"
#include "field/level/Enemy.h"
#include "field/level/EnemyCustomFactory.h"
#include "field/level/Environment.h"
#include "field/level/EnvironmentCustomFactory.h"
#include "field/level/EnvironmentParams.h"
#include "field/level/HeadOffice.h"
#include "field/level/HeadOfficeCustomFactory.h"
#include "field/level/HeadOfficeParams.h"
#include "field/level/Level.h"
#include "field/level/LevelCustomFactory.h"
#include "field/level/LevelLoader.h"
#include "field/level/LevelParams.h"
#include "field/mines/Mine.h"
#include "field/mines/MineCustomFactory.h"
#include "field/mines/MineSideType.h"
#include "field/mines/SpecialResource.h"
#include "field/movement/CellDragAndDropSystem.h"
#include "field/preload/AssetPreloadingSystem.h"
#include "field/records/FactoryParams.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawnerContent.h"
#include "field/spawning/SpawnerCustomFactories.h"
#include "field/spawning/SpawnerParams.h"
#include "field/spawning/SpawningForAdsBridge.h"
#include "field/spawning/SpawningSystem.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"
#include "field/units/Unit.h"
#include "field/units/UnitCustomFactory.h"
#include "field/units/UnitParams.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "loop/gameplay/GameplayController.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "loop/modes/GameModeController.h"
#include "loop/modes/ShopController.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "loop/saves/SaveLoadSystem.h"
#include "loop/sound/MusicPlayer.h"
#include "loop/sound/SoundPlayer.h"
#include "loop/state/GameStateController.h"
#include "services/analytics/AnalyticsInformationProvider.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/UnitStateEvents.h"
#include "ui/cards/CardCustomFactory.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/popups/AdDeliveryPopup.h"
#include "ui/popups/CardPopup.h"
#include "ui/popups/MineAutomatizationPopup.h"
#include "ui/popups/NotEnoughHardCurrencyPopup.h"
#include "ui/popups/NotEnoughUpgradeCurrencyPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/ShopContainerPopup.h"
#include "ui/popups/ThereAreInactiveMinesPopup.h"
#include "ui/popups/WelcomeBackPopup.h"
#include "ui/rewards/GradeAnimationController.h"
#include "ui/rewards/GradeAnimationSettings.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardAnimationMarks.h"
#include "ui/rewards/RewardAnimationSettings.h"
#include "ui/windows/CurrentUiWindow.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/GameCanvasPlacementer.h"
#include "ui/world/LevelCellLightning.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/UiLayerBridgeCustomFactory.h"
#include "ui/world/UiLayerBridgeParams.h"
#include "utilities/tables/ComponentTable.h"

namespace Installers {

namespace {

// The settings asset loaded from its file, given to the container as it is.
template <class T>
void BindAsset(Engine::Container& container) {
    // GetInstance answers with a pointer that is null when the file is not there; the binding
    // below takes a reference, so the check has to come first.
    T* asset = T::GetInstance();
    // The short type name goes between the folder and the extension: BindAsset<VfxSettings>
    // without its file reports that content/Settings/VfxSettings.json does not exist. Renaming a
    // settings class changes the name in this message.
    if (!asset)
        throw Engine::ContentError(std::string("content/Settings/")
                                       .append(Engine::Detail::GetShortTypeName(Engine::GetTypeName<T>()))
                                       .append(".json does not exist"));
    container.BindInstance(*asset).AsSelf();
}

// The camera of the installer's own scene marked as the main one. The container is made before the scene's other
// components, so the camera has not announced itself yet.
Engine::Camera& FindMainCamera(Engine::Container& container) {
    // Filled by the scene search below; a container object that belongs to no scene leaves it
    // empty, and the loop then falls through to the error.
    std::vector<Engine::Camera*> cameras;
    if (Engine::Scene* scene = container.GetObject().GetScene()) scene->FindComponents(cameras, true);
    // The first main camera in the order of the search wins: with three cameras of which the
    // second and the third are main, the second is returned and the third is not looked at.
    for (Engine::Camera* camera : cameras) {
        if (camera->IsMain()) return *camera;
    }
    // Three cases end here with the same message: no scene, a scene without cameras, or cameras of
    // which none is main. The throw leaves through BindSystems, so the later bindings of that step
    // and the steps after it do not happen.
    throw Engine::ContentError("The game scene has no main camera");
}

// The marks of the reward flights sit beside the installers, on the container's own object.
Gameplay::RewardAnimationMarks& FindRewardAnimationMarks(Engine::Container& container) {
    // Only the container's own object is asked, unlike the camera, which is searched for across
    // the scene.
    auto* marks = container.GetObject().GetComponent<Gameplay::RewardAnimationMarks>();
    // The caller binds a reference, so missing marks have to stop the installation here and cannot
    // be passed on as null.
    if (!marks) throw Engine::ContentError("GameplayInstaller: its object has no RewardAnimationMarks");
    return *marks;
}

}  // namespace

// The strings are the keys of the installer's entry in the content, so they have to match it
// letter for letter, while the members can be renamed freely. A reference left unset is not
// noticed here but in BindReferences.
void GameplayInstaller::DescribeFields(Engine::Fields<GameplayInstaller>& fields) {
    fields.Add("gameCanvas", &GameplayInstaller::_gameCanvas);
    fields.Add("vfxParent", &GameplayInstaller::_vfxParent);
    fields.Add("analyticsProvider", &GameplayInstaller::_analyticsProvider);
}

// The steps may refer forward: VfxPools is bound in the first step, while the VfxSettings it needs
// arrive in the fourth and its VfxParent in the fifth. This works because its method runs when the
// pools are resolved, which must not happen before the fifth step is done.
void GameplayInstaller::InstallBindings(Engine::Container& container) {
    // The factories that make objects in the game scene hold the container that injects them.
    container.BindInstance(container).AsSelf();
    // Runs first, so a missing main camera or missing marks are reported ahead of a missing
    // settings file or scene reference.
    BindSystems(container);
    BindComponentTables(container);
    BindFactories(container);
    BindSettings(container);
    // The one step that is not static, because it reads the references stored in this installer.
    BindReferences(container);
    // The formulas come last, and so does their start: SpawningSystem, bound in the first step, is
    // initialized before SpawningTimerCalculator, bound here.
    BindFormulas(container);
}

// How an entry is bound decides how it is reached. AsSelf lets others ask for it by its class;
// IInitializable and ITickable put it among the objects the container starts or ticks; Eager has
// it built with the container even if nobody asks for it. An entry with AsSelf alone waits for its
// first request. The order of the lines carries over to building and starting, so moving a line
// can change behaviour.
void GameplayInstaller::BindSystems(Engine::Container& container) {
    using namespace Gameplay;
    using Engine::IInitializable;
    using Engine::ITickable;
    // Has no AsSelf, so no service can inject it by its class; it is reached through its two
    // interfaces. As the first line of the first step it is started ahead of the other services of
    // this installer.
    container.Bind<GameplayController>().AsInterfaces<IInitializable, ITickable>().Eager();
    // GameplayController injects this one by its class, so AsSelf is needed beside the interface
    // that gets it started.
    container.Bind<GameStateController>().AsSelf().As<IInitializable>().Eager();
    // Not bound as ITickable although it has work in each frame: GameplayController's Tick drives
    // the entity systems, and only in Process. A tick from the container would come on top of
    // that, and in the other states too. The same holds for InputSystem, CameraScrollingSystem and
    // SpawningSystem below.
    container.Bind<EcsController>().AsSelf().Eager();
    container.Bind<EcsDi>().AsSelf().Eager();
    container.Bind<GameModeController>().AsSelf().As<IInitializable>().Eager();
    // Built with the container but neither started nor ticked by it; what it does begins with a
    // call from a service that injects it, such as GameplayController.
    container.Bind<SaveLoadSystem>().AsSelf().Eager();
    // Eager, so that the end of the container always reaches it: a reward of the time away still held is paid then.
    container.Bind<AutomaticPlayingSystem>().AsSelf().As<Engine::IDisposable>().Eager();
    // GameplayController injects AssetPreloadingSystem, LevelProgress and LevelLoader by class, so
    // their AsSelf has to stay even though nothing in this file asks for them.
    container.Bind<AssetPreloadingSystem>().AsSelf();
    container.Bind<SoftCurrencySystem>().AsSelf().As<IInitializable>().Eager();
    container.Bind<UpgradeCurrencySystem>().AsSelf();
    container.Bind<HardCurrencySystem>().AsSelf();
    container.Bind<HardToUpgradeCurrencyConverter>().AsSelf();
    container.Bind<LevelProgress>().AsSelf();
    container.Bind<LevelLoader>().AsSelf();
    container.Bind<LevelReference>().AsSelf().Eager();
    container.Bind<LevelGrid>().AsSelf().Eager();
    container.Bind<GameCanvasPlacementer>().AsSelf();
    container.Bind<InputSystem>().AsSelf();
    // Neither this system nor the next can be injected by class, as both are bound under
    // IInitializable alone. They take part in the game only because the container builds and
    // starts them.
    container.Bind<CellClickSystem>().As<IInitializable>().Eager();
    container.Bind<CellDragAndDropSystem>().As<IInitializable>().Eager();
    container.Bind<CameraScrollingSystem>().AsSelf();
    // Made with what they hold; the controller keeps the parent of effects by a reference that notices the scene go.
    container.Bind<VfxController>()
        .FromMethod([&container] {
            // Resolving VfxPools here has the pools made first if they do not exist yet, so the
            // controller is constructed with them whatever the order of the requests. The captured
            // reference stays valid because the container itself keeps this method.
            return std::make_unique<VfxController>(container.Resolve<VfxPools>(), container.Resolve<VfxParent>());
        })
        .AsSelf();
    // Eager, unlike the controller above, so the pools are built with the container even when
    // nothing has asked for an effect.
    container.Bind<VfxPools>()
        .FromMethod([&container] {
            // Both arguments are instances bound in later steps, the settings by BindSettings and
            // the parent by BindReferences; a call during BindSystems would find neither.
            return std::make_unique<VfxPools>(container.Resolve<VfxSettings>(), container.Resolve<VfxParent>());
        })
        .AsSelf()
        .Eager();
    container.Bind<LevelGridLightningController>().AsSelf();
    // Its pools are made once the container has filled what it needs.
    container.Bind<LevelCellLightningPools>().AsSelf().As<IInitializable>().Eager();
    container.Bind<UnitsController>().AsSelf().Eager();
    container.Bind<SpawningSystem>().AsSelf().As<IInitializable>().Eager();
    container.Bind<SpawningForAdsBridge>().AsSelf();
    container.Bind<UnitPurchaseSystem>().AsSelf().As<IInitializable>().Eager();
    container.Bind<CardsController>().AsSelf();
    container.Bind<ChestController>().AsSelf();
    container.Bind<ShopController>().AsSelf().As<IInitializable>().Eager();
    // Apart from GameplayController this is the only service here bound as ITickable.
    // GameplayController does not gate its Tick by the game state, so the tick is not limited to
    // Process as that of the input or the spawning is.
    container.Bind<FreeChestController>().AsSelf().As<ITickable>().Eager();
    // The argument is evaluated on the spot, so the camera has to be in the scene and marked as
    // main before this installer runs. What is bound is that one object and not a way to find it:
    // marking another camera as main later does not change what services receive.
    container.BindInstance(FindMainCamera(container)).AsSelf();
    container.Bind<RewardAnimationHelper>().AsSelf().As<IInitializable>().Eager();
    // Also looked up at once, so the marks must already sit on the container's object when the
    // installer runs.
    container.BindInstance(FindRewardAnimationMarks(container)).AsSelf();
    container.Bind<GradeAnimationController>().AsSelf().As<IInitializable>().Eager();
    // The music player is only started and cannot be injected by class. The sound player below is
    // the opposite: GameplayController injects it, and the container does not start it.
    container.Bind<MusicPlayer>().As<IInitializable>().Eager();
    container.Bind<SoundPlayer>().AsSelf().Eager();
    container.Bind<CurrentUiWindow>().AsSelf().As<IInitializable>();
    // The popups from here to the end of the step share one form: IInitializable without AsSelf,
    // so services cannot reach a popup by injecting its class, and Eager, which gets it built
    // without a request. A new popup needs a line of the same form to be built and started.
    container.Bind<SettingsPopup>().As<IInitializable>().Eager();
    container.Bind<CardPopup>().As<IInitializable>().Eager();
    container.Bind<MineAutomatizationPopup>().As<IInitializable>().Eager();
    container.Bind<NotEnoughHardCurrencyPopup>().As<IInitializable>().Eager();
    container.Bind<NotEnoughUpgradeCurrencyPopup>().As<IInitializable>().Eager();
    container.Bind<ShopContainerPopup>().As<IInitializable>().Eager();
    container.Bind<ThereAreInactiveMinesPopup>().As<IInitializable>().Eager();
    container.Bind<WelcomeBackPopup>().As<IInitializable>().Eager();
    container.Bind<AdDeliveryPopup>().As<IInitializable>().Eager();
}

// Each ComponentTable<T> is a class of its own, to the compiler and so to the container:
// ComponentTable<Entity> and ComponentTable<Unit> are two separate bindings. A table for a further
// component type needs its own line here before a service can inject it. Eager has the tables
// built with the container and not in the middle of a level on first use.
void GameplayInstaller::BindComponentTables(Engine::Container& container) {
    using namespace Gameplay;
    using Utilities::ComponentTable;
    // GameplayController injects the cleaner by its class; no interface is bound, so it acts when
    // called and not by itself.
    container.Bind<ComponentTablesCleaner>().AsSelf().Eager();
    container.Bind<ComponentTable<Entity>>().AsSelf().Eager();
    container.Bind<ComponentTable<Unit>>().AsSelf().Eager();
    container.Bind<ComponentTable<LevelCell>>().AsSelf().Eager();
    container.Bind<ComponentTable<Health>>().AsSelf().Eager();
    container.Bind<ComponentTable<UnitCombatController>>().AsSelf().Eager();
    container.Bind<ComponentTable<UnitOneTimeHealthRestorer>>().AsSelf().Eager();
    container.Bind<ComponentTable<UnitKnockdownController>>().AsSelf().Eager();
    container.Bind<ComponentTable<EnemyCombatController>>().AsSelf().Eager();
    container.Bind<ComponentTable<Mine>>().AsSelf().Eager();
    container.Bind<ComponentTable<EntityLayerBridge>>().AsSelf().Eager();
    container.Bind<ComponentTable<UiLayerBridge>>().AsSelf().Eager();
    container.Bind<ComponentTable<UnitStateEvents>>().AsSelf().Eager();
    container.Bind<ComponentTable<EnemyStateEvents>>().AsSelf().Eager();
    container.Bind<ComponentTable<LevelCellLightning>>().AsSelf().Eager();
    // Tables are told apart by the exact type argument and not by inheritance: a request for
    // ComponentTable<IMovable> does not yield ComponentTable<Unit>, even where the component
    // itself is both.
    container.Bind<ComponentTable<IClickable>>().AsSelf().Eager();
    container.Bind<ComponentTable<IMovable>>().AsSelf().Eager();
    container.Bind<ComponentTable<IFakeMovable>>().AsSelf().Eager();
    container.Bind<ComponentTable<IAmplifier>>().AsSelf().Eager();
    container.Bind<ComponentTable<SpecialResource>>().AsSelf().Eager();
    container.Bind<ComponentTable<MineRequiredCard>>().AsSelf().Eager();
    container.Bind<ComponentTable<BuildingOpeningCard>>().AsSelf().Eager();
    container.Bind<ComponentTable<RewardContent>>().AsSelf().Eager();
    container.Bind<ComponentTable<MineSideType>>().AsSelf().Eager();
    container.Bind<ComponentTable<Enemy>>().AsSelf().Eager();
    container.Bind<ComponentTable<DeathMark>>().AsSelf().Eager();
    container.Bind<ComponentTable<SpawnerContent>>().AsSelf().Eager();
}

// Each line names the product, the parameters it is made from and the factory that makes it. No
// product is made in this step; that happens when a service calls the factory with its parameters.
void GameplayInstaller::BindFactories(Engine::Container& container) {
    using namespace Gameplay;
    container.BindFactory<Level, LevelParams, LevelCustomFactory>();
    container.BindFactory<LevelCell, LevelCellParams, LevelCellCustomFactory>();
    container.BindFactory<HeadOffice, HeadOfficeParams, HeadOfficeCustomFactory>();
    container.BindFactory<Environment, EnvironmentParams, EnvironmentCustomFactory>();
    container.BindFactory<Enemy, EnemyParams, EnemyCustomFactory>();
    container.BindFactory<ClosedMine, ClosedMineParams, ClosedMineCustomFactory>();
    // Takes ClosedBuildingParams and not BuildingParams, which belong to PreopenBorder and
    // PreopenLevelFinish further down.
    container.BindFactory<Building, ClosedBuildingParams, BuildingCustomFactory>();
    container.BindFactory<UiLayerBridge, UiLayerBridgeParams, UiLayerBridgeCustomFactory>();
    container.BindFactory<UnitSpawner, UnitSpawnerParams, UnitSpawnerCustomFactory>();
    // Shares UnitSpawnerParams with the plain spawner above. The product type tells the two
    // bindings apart, so a service has to ask for the factory of UnitAdsSpawner to get this one.
    // The soft and the upgrade currency spawners are paired in the same way.
    container.BindFactory<UnitAdsSpawner, UnitSpawnerParams, UnitSpawnerAdsCustomFactory>();
    container.BindFactory<ToolSpawner, ToolSpawnerParams, ToolSpawnerCustomFactory>();
    container.BindFactory<SoftCurrencySpawner, SoftCurrencySpawnerParams, SoftCurrencySpawnerCustomFactory>();
    container.BindFactory<SoftCurrencyAdsSpawner, SoftCurrencySpawnerParams, SoftCurrencyAdsSpawnerCustomFactory>();
    container.BindFactory<UpgradeCurrencySpawner, UpgradeCurrencySpawnerParams, UpgradeCurrencySpawnerCustomFactory>();
    container
        .BindFactory<UpgradeCurrencyAdsSpawner, UpgradeCurrencySpawnerParams, UpgradeCurrencyAdsSpawnerCustomFactory>();
    container.BindFactory<Unit, UnitParams, UnitCustomFactory>();
    // PreopenMine and Mine are made from the same MineParams, so one record type fits both and a
    // change to it touches both factories.
    container.BindFactory<PreopenMine, MineParams, PreopenMineCustomFactory>();
    container.BindFactory<Mine, MineParams, MineCustomFactory>();
    container.BindFactory<PreopenBorder, BuildingParams, PreopenBorderCustomFactory>();
    container.BindFactory<PreopenLevelFinish, BuildingParams, PreopenLevelFinishCustomFactory>();
    container.BindFactory<RewardEntity, RewardEntityParams, RewardEntityCustomFactory>();
    container.BindFactory<CardElement, CardParams, CardCustomFactory>();
}

// The fields are checked and bound one at a time, so only the first unset one is named: with
// neither the canvas nor the effects' parent set, the error speaks of the canvas, and of the
// parent only once the canvas is set.
void GameplayInstaller::BindReferences(Engine::Container& container) {
    // An unset field has to be caught before it is dereferenced for the binding; the error then
    // comes at installation and not at the first use of the canvas.
    if (!_gameCanvas) throw Engine::ContentError("GameplayInstaller: the game canvas is not set");
    container.BindInstance(*_gameCanvas).AsSelf();
    // The methods that make VfxPools and VfxController both resolve this object, so neither can be
    // built before this step.
    if (!_vfxParent) throw Engine::ContentError("GameplayInstaller: the parent of the effects is not set");
    container.BindInstance(*_vfxParent).AsSelf();
    if (!_analyticsProvider) throw Engine::ContentError("GameplayInstaller: the analytics provider is not set");
    container.BindInstance(*_analyticsProvider).AsSelf();
}

// Each line loads its asset and binds it before the next line runs, so the first missing file ends
// the step: with both SpawningSettings and VfxSettings absent, the error names SpawningSettings.
void GameplayInstaller::BindSettings(Engine::Container& container) {
    using namespace Gameplay;
    BindAsset<InputSettings>(container);
    // The spelling of the class is also what the message for a missing file shows:
    // content/Settings/LayerMaskes.json.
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
    BindAsset<CardsVisualizationSettings>(container);
    BindAsset<CardElementSettings>(container);
    BindAsset<ChestsSettings>(container);
    BindAsset<RewardAnimationSettings>(container);
    BindAsset<GradeAnimationSettings>(container);
    BindAsset<GameSoundSettings>(container);
    BindAsset<ContainerVisualizationSettings>(container);
    // Goes into the constructor of VfxPools through the method bound in BindSystems.
    BindAsset<VfxSettings>(container);
    BindAsset<RewardForKillSettings>(container);
}

void GameplayInstaller::BindFormulas(Engine::Container& container) {
    using namespace Gameplay;
    // Bound under the interface alone, so services depend on IUnitPriceFormula and the class
    // behind it can be exchanged in this one line.
    container.Bind<UnitPriceFormula>().As<IUnitPriceFormula>();
    // This calculator and the next three have no start step here and are built when first asked
    // for.
    container.Bind<UnitDamageCalculator>().AsSelf();
    container.Bind<EnemyDamageCalculator>().AsSelf();
    container.Bind<MineIncomeCalculator>().AsSelf();
    container.Bind<MineImprovementCostCalculator>().AsSelf();
    // The last four calculators also have an Initialize to be called at the start. Eager has them
    // built by then, and AsSelf lets services ask for them by class.
    container.Bind<MiningDurationCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<SpawningTimerCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<MaximumUnitsCountCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
    container.Bind<RewardForKillCalculator>().AsSelf().As<Engine::IInitializable>().Eager();
}

}  // namespace Installers
