#pragma once

#include <string_view>

#include "framework/events/GlobalEventType.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// The knockdown lessons: when a unit is knocked down (in play), the first knocked-down unit is tagged and its lesson
// asked for; the first lesson points at one still recovering, the second waits until one is ready to rise. A level
// finish ends a pending wait. Units are knocked down only in a combat mode the game does not play yet.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class GameStateController;
class LevelGrid;
class LevelProgress;
class UnitKnockdownController;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class KnockdownTutorial : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const final { return _id; }
    void Unsubscribe() final;

    void Checking();
    void NextLevel(int levelIndex);

protected:
    KnockdownTutorial(std::string_view id, std::string_view elementId, Brennic::GlobalEventType raised,
                      bool waitsForRise)
        : _id(id), _elementId(elementId), _raised(raised), _waitsForRise(waitsForRise) {}

    void Subscribe() final;

private:
    Engine::Task<> CheckingTask(Engine::CancellationToken token);
    [[nodiscard]] Engine::SceneObject* FindUnit() const;

    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownTable;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::CancellationSource _cancellationTokenSource;
    std::string_view _id;
    std::string_view _elementId;
    Brennic::GlobalEventType _raised;
    bool _waitsForRise;
    bool _subscribed = false;
};

class KnockdownTutorial1 final : public KnockdownTutorial {
public:
    KnockdownTutorial1()
        : KnockdownTutorial("Knockdown1", "KnockdownedUnit1", Brennic::GlobalEventType::TutorialKnockdown1, false) {}
};

class KnockdownTutorial2 final : public KnockdownTutorial {
public:
    KnockdownTutorial2()
        : KnockdownTutorial("Knockdown2", "KnockdownedUnit2", Brennic::GlobalEventType::TutorialKnockdown2, true) {}
};

}  // namespace Gameplay::Tutorial
