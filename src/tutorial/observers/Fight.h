#pragma once

#include "tutorial/observers/BaseTutorialObserver.h"

// The first fight: when a unit appears, the first unit on the grid is tagged "UnitFight" and the lesson asked for.
namespace Gameplay {
class LevelGrid;
}

namespace Gameplay::Tutorial {

class Fight final : public BaseTutorialObserver {
public:
    static constexpr std::string_view UNIT_FIGHT_ELEMENT_ID = "UnitFight";

    [[nodiscard]] std::string_view GetId() const override { return "Fight"; }
    void Unsubscribe() override;

    void Checking();

protected:
    void Subscribe() override;

private:
    Engine::Inject<LevelGrid> _levelGrid;
};

}  // namespace Gameplay::Tutorial
