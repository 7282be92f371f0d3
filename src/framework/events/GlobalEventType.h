#pragma once

#include "framework/enums/DynamicEnum.h"

// The parameterless moments of the game that travel over the global event bus. Values are the hashes of the names
// exactly as written (so `OnClickInteractiveToturialButton` keeps its spelling: stored data and content use it).
// clang-format off
#define BRENNIC_GLOBAL_EVENT_TYPES(X) \
    X(ProgressLevelChanged) X(XPChanged) X(LoadNextLevel) X(LevelLoaded) X(RestoreProcessBegun) \
    X(RestoreProcessFinished) X(MainViewHide) X(MainViewShow) X(ReturnToMain) X(NeedOpenSettings) \
    X(NotEnoughCurrency) X(OpenShop) X(NeedMoreUpgradeCurrency) X(NeedMoreHardCurrency) X(ThereAreInactiveMines) \
    X(OpeningCards) X(CloseOpeningView) X(GivingChest) X(CloseGivingChestView) X(UnitGenerated) \
    X(BeginFirstCombat) X(RewardGenerated) X(MergeCompleted) X(UnitKnockdown) X(NextLevelAvailable) \
    X(MineOpened) X(RewardForMineGenerated) X(RewardFromMineReceived) X(MineUpgraded) \
    X(AutomatizationMineAvailable) X(OnClickInteractiveToturialButton) X(MapSceneOpened) \
    X(InteractiveTutorialStart) X(InteractiveTutorialFinish) X(TutorialStart) X(TutorialBuyingUnit) \
    X(TutorialFight) X(TutorialMeleeWithSplash) X(TutorialArcher) X(TutorialBeatsForward) X(TutorialBeatsAround) \
    X(TutorialSupporter) X(TutorialCollectingLoot) X(TutorialMerge1) X(TutorialMerge2) X(TutorialMerge3) \
    X(TutorialNextLevel) X(TutorialStartFactory) X(TutorialRewardFromFactory) X(TutorialUpgradeFactory) \
    X(TutorialCards) X(TutorialFactoryAutomatization) X(TutorialKnockdown1) X(TutorialKnockdown2)
// clang-format on

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(GlobalEventType, BRENNIC_GLOBAL_EVENT_TYPES)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::GlobalEventType, BRENNIC_GLOBAL_EVENT_TYPES)
