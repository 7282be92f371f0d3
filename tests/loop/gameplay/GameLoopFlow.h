#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/enums/PlayKinds.h"
#include "engine/app/Application.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "field/entities/IClickable.h"
#include "field/entities/IFakeMovable.h"
#include "field/entities/IMovable.h"
#include "flows/DriverFlow.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/state/GameStateController.h"
#include "support/driver/GameProbe.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/ComponentTable.h"

// The real game through the driver, with its services at hand: what the game loop and the level's life look like
// from inside, frame by frame.
namespace Testing {

// A component that the interface tables find, and that can go before its object does.
class TableEntryProbe final : public Engine::Component,
                              public Gameplay::IClickable,
                              public Gameplay::IMovable,
                              public Gameplay::IFakeMovable {
public:
    void Click() override {}
    [[nodiscard]] Gameplay::LevelCell* GetTargetCombatCell() const override { return nullptr; }
    void SetTargetCombatCell(Gameplay::LevelCell*) override {}
    [[nodiscard]] Utilities::SideType GetTargetSideType() const override { return Utilities::SideType::Center; }
    [[nodiscard]] Engine::Event<>& GetOnDrag() override { return _onDrag; }
    [[nodiscard]] Engine::Event<Utilities::SideType>& GetOnDrop() override { return _onDrop; }
    void Drag() override {}
    void Drop() override {}
    void FakeDrag(Gameplay::LevelCell*) override {}
    void FakeDrop(Gameplay::LevelCell*) override {}

private:
    Engine::Event<> _onDrag;
    Engine::Event<Utilities::SideType> _onDrop;
};

class GameLoopFlow : public DriverFlow {
protected:
    using DriverFlow::DriverFlow;

    static constexpr int MaxStartFrames = 600;

    // A service of the game scene; the test ends with an error when the game does not bind it yet.
    template <class T>
    [[nodiscard]] T& Service() {
        T* service = GameProbe(driver.GetApplication()).template Find<T>();
        if (!service) throw std::runtime_error(fmt::format("The game binds no {} yet", Engine::GetTypeName<T>()));
        return *service;
    }

    // Runs frames until the game scene's container exists; its services are made, the first level not yet.
    void RunUntilGameScene() {
        for (int frame = 0; frame < MaxStartFrames; ++frame) {
            if (GameProbe(driver.GetApplication()).FindGameContainer()) return;
            driver.RunFrames(1);
        }
        FAIL() << "the game scene did not come up";
    }

    // Frames, one at a time, until `done` holds; `each` is called before every frame.
    void RunFramesUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
        for (int frame = 0; frame < MaxStartFrames; ++frame) {
            if (done()) return;
            if (each) each();
            driver.RunFrames(1);
        }
        FAIL() << "waited " << MaxStartFrames << " frames in vain";
    }

    [[nodiscard]] Gameplay::GameplayStateType GetState() {
        return Service<Gameplay::GameStateController>().GetCurrentState();
    }
    void Raise(Brennic::GlobalEventType type) { Service<Brennic::GlobalEventsSystem>().Invoke(type); }

    [[nodiscard]] Engine::Preferences& GetPreferences() { return driver.GetApplication().GetPreferences(); }

    // The first level in play with this many coins in the purse, as a saved game would hold them.
    void StartWithCoins(int coins) {
        GetPreferences().SetString("SoftCurrency", std::to_string(coins));
        Do("ready");
    }

    // An object of the game scene, outside the level, that the three interface tables remember although its
    // component is gone: what only the cleaner of the tables takes away. Runs a frame.
    Engine::SceneObject& MakeStaleTableEntries() {
        Engine::Container* game = GameProbe(driver.GetApplication()).FindGameContainer();
        if (!game) throw std::runtime_error("The game scene is not up");
        Engine::SceneObject& object = game->GetObject().GetScene()->CreateObject("TableEntryProbe");
        auto& probe = object.AddComponent<TableEntryProbe>();
        EXPECT_EQ(CountTablesRemembering(object), 3);
        probe.Destroy();
        driver.RunFrames(1);
        EXPECT_EQ(CountTablesRemembering(object), 3) << "the tables remember the component that went";
        return object;
    }
    // How many of the three interface tables answer for the object.
    [[nodiscard]] int CountTablesRemembering(const Engine::SceneObject& object) {
        return int{Service<Utilities::ComponentTable<Gameplay::IClickable>>().Has(&object)} +
               int{Service<Utilities::ComponentTable<Gameplay::IMovable>>().Has(&object)} +
               int{Service<Utilities::ComponentTable<Gameplay::IFakeMovable>>().Has(&object)};
    }

    // Buys a unit and unpacks its parcel where it lands; the shelter covers the spawn cell, so the first parcels
    // land to its right, at (7, 3) and then (8, 3).
    void BuyUnitAt(int column, int row) {
        Do("click BuyUnitButton");
        Do("wait 0.5");
        Do(fmt::format("tap {} {}", column, row));
        Do("wait 0.5");
    }
};

}  // namespace Testing

namespace Gameplay {

inline void PrintTo(GameplayStateType state, std::ostream* out) {
    *out << Engine::GetEnumName(state);
}

}  // namespace Gameplay
