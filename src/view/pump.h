// The message pump: the interpreter's thread runs GTK's main context itself
// from `wait` and `do-events`; callbacks into script code run inside it.
#pragma once
#include <cstdint>

namespace view {

// Handles every event waiting now, without blocking.
void pumpOnce();
// Handles events until ms milliseconds have passed (sleeps without a display).
void pumpFor(int64_t ms);
// Runs until the event loop flag is cleared or no window is left; returns
// at once when there is no window.
void runEventLoop();

}  // namespace view
