// Events: GTK signals of windows, canvases and controls turned into event
// objects for the faces' feels and actions — close, resize, time, mouse and
// key events, hit testing, click commands and the edit focus.
//
// Order of calls: a mouse event goes to the engage feel of the face under
// the pointer (found by hit testing the canvas face's pane), and a face
// without an engage function (or whose engage raised an error) runs its
// action on `up`. Keys, resizes and close requests go to the window face's
// detect feel; a key detect does not take is looked up in the faces'
// `keycode`s. Time events go to the engage feel of every face with a rate.
#pragma once
#include "view/view_state.h"

namespace view {

// Keys, close requests, resizes and the background of a new window.
void connectWindowEvents(WindowRecord* record);
// Pointer events of canvases, clicks of buttons, checks and radios, and the
// focus of edits.
void connectControlEvents(WindowRecord* record, ControlRecord* control);
// Starts the window's timer; returns its source id.
guint startWindowTimer(WindowRecord* record, int ms);

}  // namespace view
