// Window and control records and the global state of the window system.
//
// Design: every window face that was ever shown has one window record, kept
// in the window list (newest first) for the life of the process; only its
// native window is cleared when the window goes. A record holds the control
// records of the faces directly in the window face's pane; that list is
// thrown away and rebuilt on every show of the window and after every
// resize. Records live in collected memory reached from `gView`, so the
// faces they hold stay alive; GTK holds no pointer to collected memory
// except to window records, which are never freed.
//
// Who may keep what across a call into script code: nothing but a window
// record. A feel or action may show, rebuild or close any window, so a
// control record, a widget or a face read from a record before the call is
// looked up again after it.
#pragma once
#include <gtk/gtk.h>
#include "core/value.h"

namespace view {
using core::Value;

struct ControlRecord {
  int kind;
  Value face;
  GtkWidget* widget;   // the child placed in the window (the scroller of an area)
  GtkWidget* input;    // the entry, text view or button that holds the state
  // The face's `text` and `data` as last put into or read from the widget:
  // synchronising stores the widget's state only while the face still
  // holds these, so a value the script set since wins over the widget's.
  Value shownText;
  Value shownData;
  ControlRecord* next;
};

struct WindowRecord {
  Value face;
  GtkWidget* window;   // null once destroyed
  GtkWidget* layout;   // the client area holding the children
  ControlRecord* controls;
  GPtrArray* hiddenRadios;  // one unseen member per radio group: "none selected"
  bool inResize;
  bool resizePending;  // a resize is waiting for the loop to be idle
  bool inTimeEvents;
  guint timerSource;   // 0 when no timer runs
  int timerMs;
  int clientWidth, clientHeight;  // last size seen by the resize handler
  WindowRecord* next;
};

struct ViewState {
  WindowRecord* windows;
  bool eventLoop;      // the event loop runs while this is set
  int paintDepth;      // sub-face nesting while a canvas paints
  bool painting;       // a canvas or window background is being painted
  int modalDepth;      // raised while an alert box runs its own loop
  Value deferredShows; // faces shown while painting, shown when idle
};
extern ViewState gView;

// The screen face (system/view/screen-face), or none.
Value screenFace();
// The record of a native window: its window or one of its descendants.
WindowRecord* recordOfWidget(GtkWidget* widget);
// The record of a window face (same object), or null.
WindowRecord* recordOfFace(const Value& face);
// The control record of a widget of a record, or null (rebuilt meanwhile).
ControlRecord* controlOfWidget(WindowRecord* record, GtkWidget* widget);
bool anyNativeWindow();
// True when the face stands in the screen face's pane (from its position).
bool inScreenPane(const Value& face);

}  // namespace view
