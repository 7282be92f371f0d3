#pragma once

#include <string_view>

#include "data/enums/GridKinds.h"
#include "framework/events/GlobalEventType.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// The lessons on the unit kinds: once the first fight was shown, the first unit of the observer's kind on the grid
// (in cell order) is tagged with the observer's id and its lesson asked for. There is no wait for the main view.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class LevelGrid;
class Unit;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class BaseUnitTutorialObserver : public BaseTutorialObserver {
public:
    static constexpr std::string_view FIGHT_ID = "Fight";

    [[nodiscard]] std::string_view GetId() const final { return _id; }
    [[nodiscard]] UnitType GetUnitType() const { return _type; }
    void Unsubscribe() final;

    void Checking();
    void Process();

protected:
    BaseUnitTutorialObserver(std::string_view id, UnitType type, Brennic::GlobalEventType listened,
                             Brennic::GlobalEventType raised)
        : _id(id), _type(type), _listened(listened), _raised(raised) {}

    void Subscribe() final;

private:
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;

    std::string_view _id;
    UnitType _type;
    Brennic::GlobalEventType _listened;
    Brennic::GlobalEventType _raised;
};

}  // namespace Gameplay::Tutorial
