/*
 * Ties the names written in content to the C++ types that stand for them. Components and settings
 * go into the `ContentTypes` the caller passes in, while navigation nodes go into a registry of
 * their own, so one call fills two places. Nothing here reads a registration back.
 */
#include "framework/content/RegisterFrameworkContent.h"

#include "engine/content/ContentTypes.h"
#include "engine/views/NavigationNodeKinds.h"
#include "framework/core/DebugSettings.h"
#include "framework/events/GlobalEventInvoker.h"
#include "framework/events/GlobalEventListener.h"
#include "framework/events/GlobalEventNodes.h"
#include "framework/markers/AutoPersistAcrossScenes.h"
#include "framework/markers/DebugMark.h"
#include "framework/markers/InspectorComment.h"
#include "framework/markers/ReleaseMark.h"
#include "framework/progress/ProgressSystemResourcesInstaller.h"
#include "framework/screen/CanvasAdapter.h"
#include "framework/screen/PinToSafeArea.h"
#include "framework/screen/TextCounter.h"
#include "framework/settings/GlobalEventsSettings.h"
#include "framework/settings/ProgressSettings.h"
#include "framework/settings/ResourcesSystemSettings.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "framework/sound/AudioMixerGroups.h"
#include "framework/sound/SingleAudioListenerUpdater.h"
#include "framework/sound/SoundSettings.h"
#include "framework/startup/BrennicSystems.h"
#include "framework/startup/BrennicSystemsInstaller.h"
#include "framework/startup/GameStartPoint.h"
#include "framework/startup/InitializationSceneLoader.h"
#include "framework/startup/InitializationSequence.h"
#include "framework/startup/LoadingSceneProgressTarget.h"
#include "framework/startup/LoadingSceneProgressor.h"
#include "framework/startup/PlayModeController.h"
#include "framework/startup/ScenesSettings.h"

namespace Brennic {

void RegisterFrameworkContent(Engine::ContentTypes& types) {
    // The string is the name content uses and is written by hand, so renaming the class leaves it
    // as it was. A class built on `StaticSettingsAsset`, as this one is, finds its file by the
    // short name of the C++ type instead, so the class, this string and the file name have to
    // change together.
    types.RegisterSettings<DebugSettings>("DebugSettings");
    // The content name leaves out the `Tools` namespace: names in content are flat, so two classes
    // of the same name in different namespaces would need different strings here.
    types.RegisterComponent<Tools::PinToSafeArea>("PinToSafeArea");
    types.RegisterComponent<Tools::CanvasAdapter>("CanvasAdapter");
    types.RegisterComponent<TextCounter>("TextCounter");
    types.RegisterSettings<ScenesSettings>("ScenesSettings");

    types.RegisterComponent<InitializationSceneLoader>("InitializationSceneLoader");
    types.RegisterComponent<LoadingSceneProgressor>("LoadingSceneProgressor");
    types.RegisterComponent<LoadingSceneProgressTarget>("LoadingSceneProgressTarget");
    types.RegisterComponent<InitializationSequence>("InitializationSequence");
    types.RegisterComponent<GameStartPoint>("GameStartPoint");
    types.RegisterComponent<PlayModeController>("PlayModeController");
    types.RegisterComponent<BrennicSystems>("BrennicSystems");
    types.RegisterComponent<BrennicSystemsInstaller>("BrennicSystemsInstaller");

    types.RegisterComponent<GlobalEventInvoker>("GlobalEventInvoker");
    types.RegisterComponent<GlobalEventListener>("GlobalEventListener");
    // `NavigationNodeKinds::Get()` is reached directly and not through `types`, so these two
    // registrations land in the same registry whichever `ContentTypes` is passed. Their content
    // names also drop the `Node` ending of the class: content writes `RaiseGlobalEvent` for
    // `RaiseGlobalEventNode`.
    Engine::NavigationNodeKinds::Get().Register<RaiseGlobalEventNode>("RaiseGlobalEvent");
    Engine::NavigationNodeKinds::Get().Register<WaitForGlobalEventNode>("WaitForGlobalEvent");

    types.RegisterComponent<AutoPersistAcrossScenes>("AutoPersistAcrossScenes");
    types.RegisterComponent<DebugMark>("DebugMark");
    types.RegisterComponent<ReleaseMark>("ReleaseMark");
    types.RegisterComponent<InspectorComment>("InspectorComment");
    types.RegisterSettings<SoundSettings>("SoundSettings");
    types.RegisterComponent<AudioMixerGroups>("AudioMixerGroups");
    types.RegisterComponent<SingleAudioListenerUpdater>("SingleAudioListenerUpdater");
    types.RegisterSettings<GlobalEventsSettings>("GlobalEventsSettings");
    types.RegisterSettings<ResourcesSystemSettings>("ResourcesSystemSettings");
    types.RegisterSettings<RewardsSystemSettings>("RewardsSystemSettings");
    types.RegisterSettings<ProgressSettings>("ProgressSettings");
    // A new type needs its header above and a line in this function. The compiler notices neither
    // a forgotten line nor a misspelt name, because content refers to types by string.
    types.RegisterComponent<ProgressSystemResourcesInstaller>("ProgressSystemResourcesInstaller");
}

}  // namespace Brennic
