#pragma once

// A player who has been through the tutorial, for tests of something else: every sequence of the tutorial's settings
// is recorded as shown in the data folder's tutorial record, through the game's own record and keeping whatever it
// held, so that no lesson comes up over the presses. The application's storage must be open and the game's content
// types registered; the game scene, which reads the record, must not have started yet. Throws `ContentError` when
// there are no tutorial settings.
namespace Testing {

void RecordEveryLessonShown();

}  // namespace Testing
