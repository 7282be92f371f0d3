#pragma once

#include <string_view>

// What a test gives the player before it plays a step that needs it, as the shop, a chest or a finished level would
// have: currency, copies of a card, a progress level, and the requests that the collection screen and the shop make
// of the popups (the card's popup, a paid chest's confirmation). Used by the driver's `grant`, `progress`, `level`,
// `card` and `offer` commands. Test equipment: the game has no such door. Each throws `InvalidOperationError` before
// the game scene runs and `ArgumentOutOfRangeError` for a name the game does not know or a negative amount.
namespace Testing {

class Driver;

class GameSetup {
public:
    explicit GameSetup(Driver& driver) : _driver(driver) {}

    // `what` is "pills", "banknotes" or a card's name (its copies).
    void Grant(std::string_view what, int amount);
    // Opens the progress level `level` (from 0), which unlocks the features it reaches; the level in play stays.
    void OpenProgressLevel(int level);
    // Changes to the level numbered `level` (from 1, as the player counts; past the last, the last) the way the exit
    // does once its chest is let go: the level in play and its saves are cleared and the new one is built.
    void PlayLevel(int level);
    // The card popup of a card, as its tile asks for it.
    void ShowCard(std::string_view card);
    // A paid chest, as the shop offers it: the confirmation comes up and the chest waits for its answer.
    void OfferChest(std::string_view chest, int cost);

private:
    Driver& _driver;
};

}  // namespace Testing
