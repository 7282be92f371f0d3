#pragma once

#include "tutorial/observers/BaseUnitTutorialObserver.h"

// The five unit-kind lessons: id, kind, the moment that asks and the event raised.
namespace Gameplay::Tutorial {

class UnitMeleeWithSplash final : public BaseUnitTutorialObserver {
public:
    UnitMeleeWithSplash()
        : BaseUnitTutorialObserver("MeleeWithSplash", UnitType::MeleeWithSplash,
                                   Brennic::GlobalEventType::BeginFirstCombat,
                                   Brennic::GlobalEventType::TutorialMeleeWithSplash) {}
};

// No unit kind has the archer's value, so this lesson waits for a kind the game does not have yet.
class UnitArcher final : public BaseUnitTutorialObserver {
public:
    static constexpr int ARCHER_TYPE_VALUE = 4;
    UnitArcher()
        : BaseUnitTutorialObserver("Archer", static_cast<UnitType>(ARCHER_TYPE_VALUE),
                                   Brennic::GlobalEventType::UnitGenerated, Brennic::GlobalEventType::TutorialArcher) {}
};

class UnitBeatsAround final : public BaseUnitTutorialObserver {
public:
    UnitBeatsAround()
        : BaseUnitTutorialObserver("BeatsAround", UnitType::BeatsAround, Brennic::GlobalEventType::UnitGenerated,
                                   Brennic::GlobalEventType::TutorialBeatsAround) {}
};

class UnitBeatsForward final : public BaseUnitTutorialObserver {
public:
    UnitBeatsForward()
        : BaseUnitTutorialObserver("BeatsForward", UnitType::BeatsForward, Brennic::GlobalEventType::UnitGenerated,
                                   Brennic::GlobalEventType::TutorialBeatsForward) {}
};

class UnitSupporter final : public BaseUnitTutorialObserver {
public:
    UnitSupporter()
        : BaseUnitTutorialObserver("Supporter", UnitType::Supporter, Brennic::GlobalEventType::UnitGenerated,
                                   Brennic::GlobalEventType::TutorialSupporter) {}
};

}  // namespace Gameplay::Tutorial
