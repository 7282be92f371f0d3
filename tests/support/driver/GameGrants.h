#pragma once

#include <string_view>

// What a test gives the player that play would take long to earn: currency and progress. They change the game's own
// values, as a purchase or a finished level would, and run no frame. Used by the driver's `grant` and `progress`
// commands; the game must have reached its game scene.
namespace Testing {

class Driver;

// Adds `amount` (at least 0) of "banknotes" or "pills"; any other currency is an `ArgumentOutOfRangeError`.
void GrantCurrency(Driver& driver, std::string_view currency, int amount);
// Opens the progress level `level` (from 0), which unlocks the features it reaches.
void OpenProgressLevel(Driver& driver, int level);

}  // namespace Testing
