#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

// The last level as the benches play it: the driven game on a fresh data folder, moved on to level 10, every closed
// factory conquered and opened as the restore would open it (automated when asked), and 20 units of every kind and
// tiers 1 to 3 on free cells beside the destroyables, from the bottom of the level up. The folder goes with it.
namespace Gameplay {
class LevelGrid;
}  // namespace Gameplay

namespace Benchmarks {

class BusyLevelTen {
public:
    static constexpr int LastLevel = 10;
    static constexpr int Fighters = 20;

    BusyLevelTen(const std::string& folderName, bool automateFactories);
    ~BusyLevelTen();
    BusyLevelTen(const BusyLevelTen&) = delete;
    BusyLevelTen& operator=(const BusyLevelTen&) = delete;

    [[nodiscard]] Testing::Driver& GetDriver() { return *_driver; }
    [[nodiscard]] Testing::GameProbe Probe() { return Testing::GameProbe(_driver->GetApplication()); }
    [[nodiscard]] Gameplay::LevelGrid& Grid();
    [[nodiscard]] const std::filesystem::path& GetDataFolder() const { return _dataFolder; }

    [[nodiscard]] int CountWorkingFactories();
    [[nodiscard]] int GetFighterCount() const { return _fighters; }

private:
    void OpenEveryFactory(bool automate);
    void PlaceFighters();

    std::filesystem::path _dataFolder;
    std::unique_ptr<Testing::Driver> _driver;
    int _fighters = 0;
};

}  // namespace Benchmarks
