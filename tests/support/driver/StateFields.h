#pragma once

// The fields of the `state` answer, in the order they are written:
//   state    the game state (Loading, Process, Pause, SimulateTime, Tutorial); null before the game scene runs
//   level    the player's level, from 1
//   time     game seconds since the start, to the millisecond
//   coins, coinsTotal   the coins held and earned on this level, as decimal text
//   pills, banknotes    the two other currencies
//   unitsCount, purchased   the units on the field (spawners of units included) and those bought on this level
//   unitPrice, unitsLimit   the next unit's price (decimal text) and how many units the field takes
//   cards    the opened cards: tier and copies held, by name
//   grid     columns and rows, the cells kept for something on its way ("reserved") and the cell the next parcel
//            lands on ("parcelCell", null when there is none); null before a level stands
//   objects  everything on the grid once: type, cells in column-then-row order, tier, and by kind the unit's kind,
//            a parcel's content, a target's health, "border" on a border, "opened" on a building that its button
//            opens, and a factory's active and automated flags, income, "waiting" (a cycle waits to be collected),
//            "cycle" (its length in seconds) and "step" (the next tier's "cost" and "income", null at the top)
//   view     the name of the view on the screen (showing or shown, and of those the one on top), or null
//   popups   the names of the open popups, in the order they opened
//   mainIsHide   whether the game counts the main view as covered (a view other than the main one, or a popup);
//            null before the game scene runs
//   tutorial, tutorialsShown   the running lesson and the lessons shown (TutorialStateFields.h)
//   buttons  the visible buttons: name, x and y of their middle in screen pixels, and whether they take taps
//   texts    the texts of the visible labels
//   errors   the error lines logged since the driver started
//   saved    what the level's restore point file holds now (SavedStateFields.h)
// Each is one function in StateFields.cpp, added to the writer there.
namespace Testing {

class StateWriter;

void AddStateFields(StateWriter& writer);

}  // namespace Testing
