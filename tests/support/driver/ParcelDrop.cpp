/*
 * Turns a content name and a value in text into one spawn request on the running level. The name,
 * the level, the free cell and the value are checked in that order and each failure throws, so a
 * refused call has asked for no spawn.
 */
#include "support/driver/ParcelDrop.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "data/enums/GridKinds.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "field/grid/LevelGrid.h"
#include "field/spawning/SpawningSystem.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {

void DropParcel(Driver& driver, std::string_view contentType, std::string_view value) {
    Gameplay::SpawnerContentType type{};
    if (!Engine::TryParseEnum(contentType, type))
        throw Engine::ArgumentOutOfRangeError(fmt::format("spawn: no content is named '{}'", contentType));
    GameProbe probe(driver.GetApplication());
    auto* spawning = probe.Find<Gameplay::SpawningSystem>();
    auto* grid = probe.Find<Gameplay::LevelGrid>();
    if (!spawning || !grid) throw Engine::InvalidOperationError("spawn: no level is in play");
    Gameplay::LevelCell* cell = nullptr;
    if (!grid->TryToGetNextFreeCellInSnake(grid->GetSpawnPoint(), cell))
        throw Engine::InvalidOperationError("spawn: no cell is free");
    Gameplay::SpawnerSaveParam parameter = std::string(value);
    // The two soft currency contents keep the value as text; any other content needs an int, so
    // "3" is passed on as the number 3.
    if (type != Gameplay::SpawnerContentType::SoftCurrency && type != Gameplay::SpawnerContentType::SoftCurrencyAds) {
        int number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The parser stops at the first character it cannot use, so "3x" gives 3 without an error;
        // comparing the end refuses it. An empty value and a number too large for int set the
        // error.
        if (error != std::errc() || end != value.data() + value.size())
            throw Engine::ArgumentOutOfRangeError(fmt::format("spawn: '{}' is no whole number", value));
        parameter = number;
    }
    (void)spawning->SpawnTask(type, cell, parameter);
}

}  // namespace Testing
