// Windows: `show` of window faces, child faces and the screen face; building
// a window's controls; synchronising native control state into faces; the
// window timer. Closing a window on request and the event handlers are in
// events.h.
#pragma once
#include "view/view_state.h"

namespace view {

// `show` of one object: the screen face, a window face or a child face.
// Shown while a canvas paints, it is shown once painting is over.
void showFace(const Value& face);
// Rebuilds a window's controls from its face's pane.
void rebuildControls(WindowRecord* record);
// Stores edit texts and check marks of the window's controls into faces.
void syncNativeState(WindowRecord* record);
// Moves and sizes the controls to their faces' offsets and sizes.
void repositionControls(WindowRecord* record);
// Destroys one native window (its record stays, without a window).
void destroyWindow(WindowRecord* record);
// Destroys every native window and clears the event loop flag (`unview`).
void destroyAllWindows();
// The client area of a window face, from its `size` (each side at least 20,
// 400x300 without a size).
void windowClientSize(const Value& face, int& width, int& height);

}  // namespace view
