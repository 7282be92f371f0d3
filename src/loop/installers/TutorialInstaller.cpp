/*
 * Puts the tutorial on the container: two scene objects named in the content, the settings asset,
 * two helper services and the observers of the single lessons. The checks for the objects and the
 * asset all run before the first binding, so a failure leaves nothing of this installer half
 * bound. The observers are then built and started by the container in the order of their lines.
 */
#include "loop/installers/TutorialInstaller.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/observers/BuyingUnit.h"
#include "tutorial/observers/CardsTutorial.h"
#include "tutorial/observers/CollectingLoot.h"
#include "tutorial/observers/FactoryAutomatization.h"
#include "tutorial/observers/FactoryStarting.h"
#include "tutorial/observers/Fight.h"
#include "tutorial/observers/KnockdownTutorial.h"
#include "tutorial/observers/Merge1.h"
#include "tutorial/observers/Merge2.h"
#include "tutorial/observers/Merge3.h"
#include "tutorial/observers/NextLevel.h"
#include "tutorial/observers/RewardFromFactory.h"
#include "tutorial/observers/UnitTutorialObservers.h"
#include "tutorial/observers/UpgradeFactory.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"
#include "utilities/overlay/ImageOverlap.h"
#include "utilities/overlay/UITargets.h"

namespace Installers {

namespace {

// Observers bound this way cannot be injected by class; Eager and IInitializable get them built
// and started without a request.
template <class T>
void BindObserver(Engine::Container& container) {
    // The type returned by Bind<T> depends on T, so the word template is needed for As<...> to be
    // read as a template call.
    container.Bind<T>().template As<Engine::IInitializable>().Eager();
}

}  // namespace

// The keys have to match the installer's content entry; a reference left unset is caught at the
// top of InstallBindings.
void TutorialInstaller::DescribeFields(Engine::Fields<TutorialInstaller>& fields) {
    fields.Add("uiTargets", &TutorialInstaller::_uiTargets);
    fields.Add("interactiveTutorialSystem", &TutorialInstaller::_interactiveTutorialSystem);
}

void TutorialInstaller::InstallBindings(Engine::Container& container) {
    using namespace Gameplay::Tutorial;
    // The message names the object that carries the installer: on an object called Setup it reads
    // "The TutorialInstaller on 'Setup' names no UITargets".
    if (!_uiTargets)
        throw Engine::InvalidOperationError(
            fmt::format("The TutorialInstaller on '{}' names no UITargets", GetObject().GetName()));
    if (!_interactiveTutorialSystem)
        throw Engine::InvalidOperationError(
            fmt::format("The TutorialInstaller on '{}' names no InteractiveTutorialSystem", GetObject().GetName()));
    InteractiveTutorialSettings* settings = InteractiveTutorialSettings::GetInstance();
    if (!settings) throw Engine::ContentError("content/Settings/InteractiveTutorialSettings.json does not exist");

    container.BindInstance(*_uiTargets).AsSelf();
    // Needed outside the tutorial too: GameplayController injects this system by its class.
    container.BindInstance(*_interactiveTutorialSystem).AsSelf();
    container.BindInstance(*settings).AsSelf();
    container.Bind<Utilities::ImageOverlap>().AsSelf().Eager();
    // Not eager, so it is built when something first asks for it.
    container.Bind<TutorialsDataController>().AsSelf();

    BindObserver<BuyingUnit>(container);
    BindObserver<Fight>(container);
    BindObserver<UnitMeleeWithSplash>(container);
    BindObserver<UnitArcher>(container);
    BindObserver<UnitBeatsAround>(container);
    BindObserver<UnitBeatsForward>(container);
    BindObserver<UnitSupporter>(container);
    BindObserver<CollectingLoot>(container);
    // Also as itself: the merge lesson gives it up.
    container.Bind<Merge1>().AsSelf().As<Engine::IInitializable>().Eager();
    BindObserver<Merge2>(container);
    BindObserver<Merge3>(container);
    BindObserver<NextLevel>(container);
    BindObserver<FactoryStarting>(container);
    BindObserver<RewardFromFactory>(container);
    BindObserver<UpgradeFactory>(container);
    BindObserver<FactoryAutomatization>(container);
    BindObserver<CardsTutorial>(container);
    BindObserver<KnockdownTutorial1>(container);
    BindObserver<KnockdownTutorial2>(container);
}

}  // namespace Installers
