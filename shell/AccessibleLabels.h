#pragma once

// What a screen reader makes of the program's labels of rich text. A heading of a picture
// and a text is named by its text alone, where Qt would read the lines of its table, the
// picture's place holder and the blanks around it; a label that is one link as a whole, like
// "Select all", is a link that can be pressed, where Qt would offer static text. Works for
// every window of the program once installed.
namespace AccessibleLabels {
// Installs the one accessibility factory on the running application; later calls do nothing.
// Labels whose screen-reader view was made before keep it.
void install();
} // namespace AccessibleLabels
