/*
 * Builds the benches' level by driving the real game through its own services. The constructor
 * works in stages, and game time runs between them so that each stage finds the results of the one
 * before: the driver on an empty folder, the level progress, the factories, then the fighters. The
 * other methods look the grid up afresh through the driver's application, so they need the driver
 * alive.
 */
#include "BusyLevelTen.h"

#include <vector>

#include "combat/health/Health.h"
#include "data/enums/GridKinds.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "field/buildings/PreopenMine.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/FieldPointer.h"

namespace Benchmarks {

using Gameplay::LevelCell;
using Gameplay::ObjectType;

BusyLevelTen::BusyLevelTen(const std::string& folderName, bool automateFactories)
    : _dataFolder(std::filesystem::temp_directory_path() / folderName) {
    // Clears what a run that never reached the destructor may have left, since the driver is about
    // to start on this folder.
    std::filesystem::remove_all(_dataFolder);
    _driver = std::make_unique<Testing::Driver>(
        Testing::Driver::Settings{.dataFolder = _dataFolder, .seed = 1, .unixSeconds = 1'800'000'000});
    Testing::FieldPointer(*_driver).WaitReady();
    auto& progress = *Probe().Find<Gameplay::LevelProgress>();
    while (progress.GetCurrentLevelIndex() < LastLevel) progress.OpenNextLevel();
    progress.LevelComplete();
    _driver->RunFrames(2);
    Testing::FieldPointer(*_driver).WaitReady();
    OpenEveryFactory(automateFactories);
    PlaceFighters();
    _driver->Wait(2);
}

BusyLevelTen::~BusyLevelTen() {
    // The driver has to go before the folder does. Left to the member's own destruction, it would
    // still be running when the folder is removed, as members are destroyed after this body.
    _driver.reset();
    std::filesystem::remove_all(_dataFolder);
}

Gameplay::LevelGrid& BusyLevelTen::Grid() {
    return *Probe().Find<Gameplay::LevelGrid>();
}

int BusyLevelTen::CountWorkingFactories() {
    int working = 0;
    for (const auto& mine : Grid().GetLevel()->GetMines()) {
        if (mine && mine->GetState() && mine->GetState()->IsActive()) ++working;
    }
    return working;
}

// Works in three passes: health to zero, opening, then automation. The waits between them let the
// game act on one pass before the next reads the grid or the states.
void BusyLevelTen::OpenEveryFactory(bool automate) {
    for (const auto& mine : Grid().GetLevel()->GetMines()) {
        if (!mine) continue;
        if (auto* health = mine->GetObject().GetComponent<Gameplay::Health>()) health->SetCurrentValue(0);
    }
    _driver->Wait(2);
    std::vector<Engine::Ref<Gameplay::PreopenMine>> opened;
    for (LevelCell* cell : Grid().GetCellList()) {
        Engine::SceneObject* object = cell->GetEntityObject();
        if (auto* preopen = object ? object->GetComponent<Gameplay::PreopenMine>() : nullptr)
            opened.emplace_back(preopen);
    }
    // The opening of one changes the cells of the next, so they are gathered first.
    for (const auto& preopen : opened) {
        if (preopen) static_cast<void>(preopen->ActivateTask(true));
    }
    _driver->Wait(2);
    // Automation comes last because it is given only to mines whose state is active, which is
    // looked up after the opening has had its two seconds.
    if (!automate) return;
    for (const auto& mine : Grid().GetLevel()->GetMines()) {
        Gameplay::MineState* state = mine ? mine->GetState() : nullptr;
        if (state && state->IsActive()) state->SetAutomated(true);
    }
}

// Gives a target cell at most one fighter, on the first side that is inside the grid, empty and
// unreserved. With too few such cells it ends below the limit, so the count to trust is
// `_fighters`, not `Fighters`.
void BusyLevelTen::PlaceFighters() {
    auto& factory = *Probe().Find<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>();
    auto& assets = _driver->GetApplication().GetStatic<Engine::Assets>();
    const char* kinds[] = {"MeleeWithSplash", "BeatsForward", "BeatsAround", "Supporter"};
    const glm::ivec2 sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    Gameplay::LevelGrid& grid = Grid();
    for (LevelCell* target : grid.GetCellList()) {
        if (_fighters >= Fighters) break;
        if (target->GetType() != ObjectType::CombatTarget) continue;
        for (glm::ivec2 side : sides) {
            LevelCell* post = grid.TryGetCell(target->GetCoordinate() + side);
            if (!post || post->GetType() != ObjectType::None || grid.IsReserved(*post)) continue;
            // Supporters fight nothing; one in four stands beside the others.
            const char* kind = kinds[_fighters % 4];
            auto source = assets.LoadNow<Engine::Template>(std::string("templates/field/units/") + kind);
            // Kinds repeat every 4 and tiers every 3, so the first 12 fighters cover every
            // pairing: fighter 0 is MeleeWithSplash of tier 1, fighter 4 the same kind of tier 2,
            // fighter 8 of tier 3.
            factory.Create(Gameplay::UnitParams{source, 1 + _fighters % 3, post});
            ++_fighters;
            break;
        }
    }
}

}  // namespace Benchmarks
