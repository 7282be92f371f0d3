#pragma once

// The fields of the `state` answer, in the order they are written:
//   time     game seconds since the start, to the millisecond
//   view     the name of the view on the screen (showing or shown, and of those the one on top), or null
//   popups   the names of the open popups, in the order they opened
//   buttons  the visible buttons: name, x and y of their middle in screen pixels, and whether they take taps
//   texts    the texts of the visible labels
//   errors   the error lines logged since the driver started
// Each is one function in StateFields.cpp, added to the writer there.
namespace Testing {

class StateWriter;

void AddStateFields(StateWriter& writer);

}  // namespace Testing
