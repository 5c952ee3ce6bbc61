// The display connection: GTK is initialised on the first call that needs a
// window, never at start-up. Without a display everything but windows works.
#pragma once

namespace view {

// Initialises GTK once; false (every time) when no display can be opened.
bool ensureDisplay();
// True when GTK has been initialised with a display.
bool displayOpen();

}  // namespace view
